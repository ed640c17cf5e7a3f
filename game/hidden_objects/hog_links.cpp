#include "game/hidden_objects/hog_links.hpp"

#include "game/managers/game_manager.hpp"

#include "engine/routine/routine.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/ui/hog/ui_objects_list.hpp"
#include "game/ui/screens/ui_hog_screen.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::HOG {

namespace {

using Managers::HOGManager;
using Managers::UIManager;
using UIDialog = UI::Dialogs::UIDialog;
using UIScreen = UI::Screens::UIScreen;

constexpr float PAUSE_DIALOG_ALPHA = 1.0f;
constexpr float PAUSE_DIALOG_TIME = 0.3f;

UI::UIGates* Gates() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetGates() : nullptr;
}

UI::Hog::UIObjectsList* ObjectsList() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->GetObjectsListController() : nullptr;
}

// Stands in for the message dialog's count-down without the hidden-object screen: the search goes
// on once the gates have opened.
engine::Routine ContinueOnceUnlocked(engine::Weak<HOGManager> manager) {
    while (manager && manager->Locked()) co_await engine::WaitNextFrame();
    if (HOGManager* live = manager.Get()) live->Continue();
}

// The game's links: the interface manager for screens, dialogs and gates. Without gates (a
// headless run without the interface) the gates count as closed and opened at once.
class GameLinks : public IHOGLinks {
public:
    void CloseGates(std::function<void()> onClosed) override {
        if (UI::UIGates* gates = Gates()) gates->Close(std::move(onClosed));
        else if (onClosed) onClosed();
    }
    void UnlockGates(std::function<void()> onOpened) override {
        if (UI::UIGates* gates = Gates()) gates->Unlock(std::move(onOpened));
        else if (onOpened) onOpened();
    }
    void HideDialogAtOnce() override {
        if (UIManager* ui = UIManager::Instance()) ui->HideDialog(nullptr, true);
    }
    void ShowHogScreen() override {
        if (UIManager* ui = UIManager::Instance()) ui->SwitchScreen(UIScreen::Type::Hog);
    }
    void ShowMenuScreen() override {
        if (UIManager* ui = UIManager::Instance()) ui->SwitchScreen(UIScreen::Type::Menu);
    }
    void ShowPauseDialog() override {
        if (UIManager* ui = UIManager::Instance())
            ui->ShowDialog(UIDialog::Type::Pause, UI::UIHover::HoverType::Texture, PAUSE_DIALOG_ALPHA, nullptr,
                           PAUSE_DIALOG_TIME, nullptr);
    }
    // The hidden-object screen's ShowMessage (its message dialog counts `time` down while the
    // manager is unlocked, then continues it). Without that screen (a world without the interface)
    // the search goes on as soon as the gates have opened.
    void ShowMessage(const std::string& message, float time) override {
        UIManager* ui = UIManager::Instance();
        auto* screen = ui ? dynamic_cast<UI::Screens::UIHogScreen*>(ui->GetCurrentScreen()) : nullptr;
        if (screen) {
            screen->ShowMessage(message, time);
            return;
        }
        HOGManager* manager = HOGManager::Instance();
        if (!manager) return;
        if (!manager->Locked()) manager->Continue();
        else engine::StartRoutine(*manager, ContinueOnceUnlocked(manager));
    }
    // The object list registered with the interface manager (none: nothing shown).
    void LinkObject(HOGObject& object) override {
        if (auto* list = ObjectsList()) list->LinkObject(object);
    }
    void UnlinkObject(HOGObject& object) override {
        if (auto* list = ObjectsList()) list->UnlinkObject(object);
    }
    void PlayUnlinkingAnimation(HOGObject& object) override {
        if (auto* list = ObjectsList()) list->PlayUnlinkingAnimation(object);
    }
    void UnlinkAll() override {
        if (auto* list = ObjectsList()) list->UnlinkAll();
    }
    // A search in a door level completes the level when its last object is found.
    void CompleteLevel() override {
        if (Managers::GameManager* game = Managers::GameManager::Instance()) game->CompleteLevel();
    }
};

}  // namespace

HOGLinks::HOGLinks(engine::World&) : _links(std::make_unique<GameLinks>()) {}
HOGLinks::~HOGLinks() = default;

void HOGLinks::Replace(std::unique_ptr<IHOGLinks> links) {
    _links = links ? std::move(links) : std::make_unique<GameLinks>();
}

}  // namespace Game::HOG
