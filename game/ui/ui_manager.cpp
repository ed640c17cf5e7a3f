/*
 * Tracks the interface's screens and dialogs, with at most one of each current, and ties them to
 * the overlay, the back key and the bus. Screens and dialogs arrive through registration events
 * and are later found by type; switching hides the current one before showing the next. The
 * tutorial and consent controllers are held as an interface pointer paired with an object
 * reference that tells whether the pointer may still be used. Setting the consent controller
 * starts a routine that checks the published policy and then asks for agreement, which starts
 * advertising.
 */
#include "game/ui/ui_manager.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/ads_no_ads_dialog.hpp"
#include "game/services/privacy_consent.hpp"

namespace Game::Managers {

void UIManager::Awake() {
    RegisterInstance(this);
    // A second manager stops here, so the NoAds hook stays with the registered instance.
    if (Instance() != this) return;
    // The advertising front end opens the NoAds dialog through here when no video is loaded.
    engine::Weak<UIManager> self(this);
    world().GetSystem<Services::AdsNoAdsDialog>().open = [self] {
        if (UIManager* manager = self.Get()) manager->ShowDialog(UIDialog::Type::NoAds);
    };
}

void UIManager::OnEnable() {
    EventsManager* events = EventsManager::Instance();
    if (!events) {
        engine::Log::Error("UIManager: no EventsManager; screens, dialogs and loading cannot reach the manager");
        return;
    }
    // Registered once (the bus ignores a listener added twice) and never removed.
    events->AddListener(this, &UIManager::OnRegisterScreen);
    events->AddListener(this, &UIManager::OnRegisterDialog);
    events->AddListener(this, &UIManager::OnLoadingComplete);
    events->AddListener(this, &UIManager::OnChangeLanguage);
}

// ---- registration and lookup -------------------------------------------------------------------

void UIManager::OnRegisterScreen(RegisterScreenEvent& e) {
    if (!e.screen) return;
    _screens.emplace_back(e.screen);
    e.screen->Hide();
}

void UIManager::OnRegisterDialog(RegisterDialogEvent& e) {
    if (!e.dialog) return;
    _dialogs.emplace_back(e.dialog);
    e.dialog->Hide(nullptr, 0);
}

// Returns the first match in order of registration and skips entries whose object is gone, so a
// type registered twice resolves to the earlier live one.
UIManager::UIScreen* UIManager::GetScreenByType(UIScreen::Type type) const {
    for (const auto& screen : _screens)
        if (UIScreen* live = screen.Get(); live && live->type == type) return live;
    return nullptr;
}

UIManager::UIDialog* UIManager::GetDialogByType(UIDialog::Type type) const {
    for (const auto& dialog : _dialogs)
        if (UIDialog* live = dialog.Get(); live && live->type == type) return live;
    return nullptr;
}

std::vector<UIManager::UIScreen*> UIManager::screens() const {
    std::vector<UIScreen*> out;
    for (const auto& screen : _screens)
        if (UIScreen* live = screen.Get()) out.push_back(live);
    return out;
}

std::vector<UIManager::UIDialog*> UIManager::dialogs() const {
    std::vector<UIDialog*> out;
    for (const auto& dialog : _dialogs)
        if (UIDialog* live = dialog.Get()) out.push_back(live);
    return out;
}

// ---- screens and dialogs -----------------------------------------------------------------------

void UIManager::SwitchScreen(UIScreen::Type type, Action callback) {
    (void)callback;
    if (UIScreen* current = _currentScreen.Get()) current->Hide();
    UIScreen* next = GetScreenByType(type);
    if (next) next->Show();
    // Null when no screen of the type is registered, so nothing is current until the next switch.
    _currentScreen = next;

    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // The music follows the requested type even if no such screen was found; Loading leaves the
    // theme as it is.
    switch (type) {
        case UIScreen::Type::Menu: audio->FadeMainThemeIn(); break;
        case UIScreen::Type::Game:
        case UIScreen::Type::Hog: audio->FadeMainThemeOut(); break;
        case UIScreen::Type::Loading: break;
    }
}

void UIManager::ShowDialog(UIDialog::Type type, UIHover::HoverType hoverType, float alpha, Action callback, float time,
                           std::shared_ptr<UIDialog::IDialogData> data) {
    // Hides the open dialog directly rather than through HideDialog, which would also fade out the
    // overlay that the next dialog needs.
    if (UIDialog* open = _currentDialog.Get()) open->Hide(nullptr, DIALOG_HIDE_TIME);
    UIDialog* next = GetDialogByType(type);
    // Set before Show, so code that runs during Show already finds the new dialog as the current
    // one.
    _currentDialog = next;
    if (next) next->Show(std::move(callback), time, std::move(data));
    if (UIHover* hover = _hover.Get()) hover->Show(alpha, hoverType, nullptr);
}

void UIManager::HideDialog(Action callback, bool instantly) {
    UIDialog* open = _currentDialog.Get();
    // With no dialog open the callback is dropped, not called.
    if (!open) return;
    // The dialog stops being current and the overlay starts fading before the dialog hides: an
    // instant hide calls back at once, and a callback that opens the next dialog must find the
    // manager already done with this one.
    _currentDialog = nullptr;
    if (UIHover* hover = _hover.Get()) hover->Hide(nullptr);
    open->Hide(std::move(callback), instantly ? 0.0f : DIALOG_HIDE_TIME);
}

// ---- back key ----------------------------------------------------------------------------------

void UIManager::Update() {
    // The back key counts only in the IDLE state. An open dialog takes it first: HogCompleted
    // swallows the press, other types close. Without a dialog only the Game screen reacts, by
    // opening Pause.
    if (_state != State::IDLE) return;
    if (!world().GetSystem<engine::InputSystem>().KeyWentDown(engine::Key::Escape)) return;
    UIDialog* open = _currentDialog.Get();
    if (open) {
        if (open->type != UIDialog::Type::HogCompleted) HideDialog(nullptr, false);
        return;
    }
    UIScreen* screen = _currentScreen.Get();
    if (screen && screen->type == UIScreen::Type::Game)
        ShowDialog(UIDialog::Type::Pause, UIHover::HoverType::Black, DIALOG_HOVER_ALPHA, nullptr, DIALOG_SHOW_TIME, nullptr);
}

// ---- bus events --------------------------------------------------------------------------------

void UIManager::OnLoadingComplete(LoadingCompleteEvent&) { SwitchScreen(UIScreen::Type::Menu, nullptr); }

void UIManager::OnChangeLanguage(ChangeLanguageEvent&) {
    // Screens other than the current one are not told of the change.
    if (UIScreen* screen = _currentScreen.Get()) screen->OnLanguageChanged();
}

// ---- controllers -------------------------------------------------------------------------------

void UIManager::ResetInventory() {
    if (_inventoryController && _inventoryCleanup) _inventoryCleanup();
}

void UIManager::SetTutorialController(UI::ITutorialController* controller) {
    // The interface pointer cannot tell whether its controller still exists, so the engine::Object
    // behind it is tracked alongside. A null controller gives a null object and clears both.
    engine::Object* object = dynamic_cast<engine::Object*>(controller);
    if (controller && !object) {
        engine::Log::Error("UIManager: the tutorial controller is not a scene component; it is not kept");
        controller = nullptr;
    }
    _tutorialObject.Reset(object);
    _tutorialController = controller;
}

void UIManager::ShowTutorial(const std::string& state) {
    // Tests the tracked object, not the raw interface pointer, which would still be non-null after
    // the controller is destroyed.
    if (_tutorialObject) _tutorialController->ShowState(state);
}

void UIManager::CompleteTutorialState() {
    if (_tutorialObject) _tutorialController->HideState();
}

// ---- consent sequence --------------------------------------------------------------------------

void UIManager::SetPrivacyDialogController(UI::IPrivacyDialogController* controller) {
    engine::Object* object = dynamic_cast<engine::Object*>(controller);
    if (controller && !object) {
        engine::Log::Error("UIManager: the consent dialog is not a scene component; the consent sequence does not start");
        // Unlike the tutorial setter, this returns early and keeps the controller set before.
        return;
    }
    _privacyDialogObject.Reset(object);
    _privacyDialogController = controller;
    if (!controller) return;
    engine::StartRoutine(*this, ConsentSequence());
}

engine::Routine UIManager::ConsentSequence() {
    // Each wait gives the dialogs a frame in which they register.
    co_await engine::WaitNextFrame();
    CheckRemoteVersion();
    // The answer to the policy check is not waited for: one frame later the sequence goes on,
    // whether or not a response came.
    co_await engine::WaitNextFrame();
    // Checked after the waits, since the controller can be destroyed while the routine is
    // suspended.
    if (!_privacyDialogObject) {
        engine::Log::Warning("UIManager: the consent dialog is gone; advertising does not start this run");
        co_return;
    }
    engine::Weak<UIManager> self(this);
    _privacyDialogController->RequestUserAgreement([self] {
        if (UIManager* manager = self.Get()) manager->StartAdvertising();
    });
}

void UIManager::CheckRemoteVersion() {
    PrivacySync* sync = _privacySync.Get();
    if (!sync) {
        engine::Log::Warning("UIManager: no privacy check (_privacySync) is set; the published policy is not checked");
        return;
    }
    // Built once and kept, so repeated checks pass the same handler.
    if (!_privacyResponseHandler) {
        engine::World* home = &world();
        engine::Weak<UIManager> self(this);
        _privacyResponseHandler = [self, home](PrivacySync::ResponseCode code) {
            // The world pointer is raw, so it is used only while the manager still exists.
            if (!self) return;
            UI::Dialogs::PrivacyConsent::OnPrivacyResponse(home->GetSystem<engine::Preferences>(), code);
        };
    }
    // Handed over before Check starts, so that an immediate response already finds it.
    sync->OnResponse(_privacyResponseHandler);
    sync->Check();
}

void UIManager::StartAdvertising() {
    if (AdsManager* ads = AdsManager::Instance()) ads->Initialize();
    else engine::Log::Error("UIManager: the player agreed, but there is no AdsManager to start advertising");
}

// ---- registration ------------------------------------------------------------------------------

ROOMLOCK_REGISTER_COMPONENT(UIManager, [](auto& t) { t.Field("_privacySync", &UIManager::_privacySync); });

}  // namespace Game::Managers
