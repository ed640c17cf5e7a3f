// The owner of what the player sees over the game world: exactly one full screen at a time and at
// most one dialog over it, with the dim overlay (UIHover) behind the dialog. Screens and dialogs
// announce themselves through the event bus; everything else opens them by type only.
//
//   SwitchScreen(type)  hides the current screen, shows the one of `type` (none current when no
//                       screen has that type) and sets the music: Menu fades the main theme in,
//                       Game and Hog fade it out, Loading leaves it. Immediate.
//   ShowDialog(...)     hides the open dialog (0.3 s, without waiting for it), makes the dialog of
//                       `type` current and shows it, and always shows the overlay (it is not hidden
//                       between two dialogs). An unknown type still dims the screen.
//   HideDialog(cb, instantly)
//                       with a dialog open: hides it (at once, or over 0.3 s), fades the overlay
//                       out, and no dialog is current. With none open: nothing, `cb` never runs.
//   Back key            (Escape; the Android back key) while IDLE: closes the open dialog unless it
//                       is HogCompleted; with no dialog on the game screen opens Pause.
//
// The manager also holds the interface controllers that register with it (gates, overlay,
// inventory bar, hidden-object list, notifications, tutorial), refreshes the current screen when
// the language changes, and runs the consent sequence when the consent dialog hands itself over.
// It is also how the advertising front end opens the NoAds dialog (Services::AdsNoAdsDialog).
//
// Screens and dialogs are held weakly: one that is destroyed drops out of the lists and lookups.
//
// Singleton: Instance() is the registered manager while it exists, else the first one found in the
// active world. The first manager created registers itself; a second one never replaces it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/game_events.hpp"
#include "game/core/manager_singleton.hpp"
#include "game/services/privacy_sync.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/i_privacy_dialog_controller.hpp"
#include "game/ui/i_tutorial_controller.hpp"
#include "game/ui/screens/ui_screen.hpp"
#include "game/ui/ui_events.hpp"
#include "game/ui/ui_gates.hpp"
#include "game/ui/ui_hover.hpp"

namespace Game::UI {
class UINotifications;
namespace Inventory {
class UIInventory;
}
namespace Hog {
class UIObjectsList;
}
}  // namespace Game::UI

namespace Game::Managers {

class UIManager : public engine::Component, public ManagerSingleton<UIManager> {
public:
    ROOMLOCK_COMPONENT_NAME()

    using Action = std::function<void()>;
    using UIScreen = UI::Screens::UIScreen;
    using UIDialog = UI::Dialogs::UIDialog;
    using UIHover = UI::UIHover;

    enum class State : int {
        IDLE = 0,
        BUSY = 1,  // the back key is ignored; nothing in the game sets it
    };

    // What the game passes for nearly every dialog: Black at 0.8, in and out over 0.3 s.
    static constexpr float DIALOG_HOVER_ALPHA = 0.8f;
    static constexpr float DIALOG_SHOW_TIME = 0.3f;
    static constexpr float DIALOG_HIDE_TIME = 0.3f;

    // ---- screens and dialogs ----
    // `callback` is accepted and never run (the switch is immediate).
    void SwitchScreen(UIScreen::Type type, Action callback = {});
    void ShowDialog(UIDialog::Type type, UIHover::HoverType hoverType = UIHover::HoverType::Black,
                    float alpha = DIALOG_HOVER_ALPHA, Action callback = {}, float time = DIALOG_SHOW_TIME,
                    std::shared_ptr<UIDialog::IDialogData> data = nullptr);
    void HideDialog(Action callback, bool instantly);
    UIScreen* GetCurrentScreen() const { return _currentScreen.Get(); }
    UIDialog* GetCurrentDialog() const { return _currentDialog.Get(); }
    // The first registered screen or dialog of that type, in registration order; none when absent.
    UIScreen* GetScreenByType(UIScreen::Type type) const;
    UIDialog* GetDialogByType(UIDialog::Type type) const;
    // Registered and still existing, in registration order.
    std::vector<UIScreen*> screens() const;
    std::vector<UIDialog*> dialogs() const;

    State GetState() const { return _state; }
    void SetState(State state) { _state = state; }

    // ---- controllers that register themselves on creation ----
    void SetGates(UI::UIGates* gates) { _gates = gates; }
    UI::UIGates* GetGates() const { return _gates.Get(); }
    void SetHover(UIHover* hover) { _hover = hover; }
    UIHover* Hover() const { return _hover.Get(); }
    // The inventory bar calls SetInventoryController(this). A template so this header needs only
    // the bar's name; the bar must offer Cleanup(), which ResetInventory runs.
    template <class Bar>
    void SetInventoryController(Bar* bar) {
        _inventoryController = engine::Weak<UI::Inventory::UIInventory>(bar);
        engine::Weak<Bar> weak(bar);
        _inventoryCleanup = [weak] {
            if (Bar* live = weak.Get()) live->Cleanup();
        };
    }
    UI::Inventory::UIInventory* GetInventoryController() const { return _inventoryController.Get(); }
    // Runs the bar's Cleanup; nothing when no bar is registered (or it is gone).
    void ResetInventory();
    // The list and the notifications call these with `this` (converted to a handle at the call).
    void SetObjectsListController(engine::Weak<UI::Hog::UIObjectsList> list) { _objectsListController = std::move(list); }
    UI::Hog::UIObjectsList* GetObjectsListController() const { return _objectsListController.Get(); }
    void SetNotificationsController(engine::Weak<UI::UINotifications> notifications) {
        _notificationsController = std::move(notifications);
    }
    UI::UINotifications* GetNotificationsController() const { return _notificationsController.Get(); }
    // The tutorial overlay, held while its object exists (it must be a component).
    void SetTutorialController(UI::ITutorialController* controller);
    // Forwarded to the tutorial overlay; nothing without one.
    void ShowTutorial(const std::string& state);
    void CompleteTutorialState();

    // ---- the consent sequence ----
    // Keeps the consent dialog (a component implementing the interface) and starts the sequence:
    // one frame later the privacy check (_privacySync) gets the manager's response handler and
    // starts; one frame after that the dialog is asked for the player's agreement, with advertising
    // start-up (AdsManager::Initialize) as its completion.
    void SetPrivacyDialogController(UI::IPrivacyDialogController* controller);

    // Set in the template: the privacy-policy date check.
    engine::Weak<PrivacySync> _privacySync;

    // ---- event handlers (registered when enabled, never removed) ----
    void OnRegisterScreen(RegisterScreenEvent& e);
    void OnRegisterDialog(RegisterDialogEvent& e);
    void OnLoadingComplete(LoadingCompleteEvent& e);
    void OnChangeLanguage(ChangeLanguageEvent& e);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine ConsentSequence();
    void CheckRemoteVersion();
    void StartAdvertising();

    engine::Weak<UI::UIGates> _gates;
    engine::Weak<UIHover> _hover;
    engine::Weak<UI::Inventory::UIInventory> _inventoryController;
    std::function<void()> _inventoryCleanup;
    engine::Weak<UI::Hog::UIObjectsList> _objectsListController;
    engine::Weak<UI::UINotifications> _notificationsController;
    engine::Weak<engine::Object> _tutorialObject;
    UI::ITutorialController* _tutorialController = nullptr;

    std::vector<engine::Weak<UIScreen>> _screens;
    std::vector<engine::Weak<UIDialog>> _dialogs;
    engine::Weak<UIScreen> _currentScreen;
    engine::Weak<UIDialog> _currentDialog;

    engine::Weak<engine::Object> _privacyDialogObject;
    UI::IPrivacyDialogController* _privacyDialogController = nullptr;
    // Made on first use and shared by every check this manager starts.
    PrivacySync::ResponseHandler _privacyResponseHandler;

    State _state = State::IDLE;
};

}  // namespace Game::Managers
