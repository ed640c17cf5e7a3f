/*
 * Passes the level flow's requests on to the game's interface, or to a replacement set with
 * Install(). Callers go through ui(), which picks the target afresh on each call. The default
 * target keeps no state: it looks UIManager up every time, so a missing interface turns requests
 * into no-ops, except that closing the gates still reports back.
 */
#include "game/progression/level_flow_ui.hpp"

#include <utility>

#include "game/localisation/language_manager.hpp"
#include "game/ui/dialogs/ui_dialog.hpp"
#include "game/ui/screens/ui_screen.hpp"
#include "game/ui/ui_gates.hpp"
#include "game/ui/ui_hover.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/ui_notifications.hpp"

namespace Game::Managers {

namespace {

using UI::Dialogs::UIDialog;
using UI::Screens::UIScreen;

// The game's interface: UIManager and the gates registered with it. Without them (a world with no
// interface) there is nothing to show and nothing to wait for: the gates count as closed at once.
class InterfaceLevelFlowUI final : public ILevelFlowUI {
public:
    void CloseGates(std::function<void()> onClosed) override {
        if (UI::UIGates* gates = Gates()) {
            gates->Close(std::move(onClosed));
            // The callback has been moved into the gates, which decide when it runs; it must not
            // be used below.
            return;
        }
        // No gates will run the callback here, so a flow waiting for it would stall without this
        // call. Calling an empty std::function throws, hence the test.
        if (onClosed) onClosed();
    }
    void UnlockGates() override {
        if (UI::UIGates* gates = Gates()) gates->Unlock();
    }
    void OpenGates() override {
        if (UI::UIGates* gates = Gates()) gates->Open();
    }
    void HideDialogInstantly() override {
        if (UIManager* ui = UIManager::Instance()) ui->HideDialog({}, true);
    }
    void ResetInventory() override {
        if (UIManager* ui = UIManager::Instance()) ui->ResetInventory();
    }
    void ShowGameScreen() override { SwitchScreen(UIScreen::Type::Game); }
    void ShowMenuScreen() override { SwitchScreen(UIScreen::Type::Menu); }
    void ShowLastLevelDialog() override { ShowDialog(UIDialog::Type::LastLevel); }
    void ShowRateDialog() override { ShowDialog(UIDialog::Type::Rate); }
    void ShowMessage(const std::string& key) override {
        UIManager* ui = UIManager::Instance();
        UI::UINotifications* notifications = ui ? ui->GetNotificationsController() : nullptr;
        // Also covers a missing UIManager, which leaves the pointer null.
        if (!notifications) return;
        LanguageManager* language = LanguageManager::Instance();
        // Without a language manager the raw key is shown instead of nothing.
        notifications->ShowMessage(language ? language->GetValue(key) : key);
    }

private:
    static UI::UIGates* Gates() {
        UIManager* ui = UIManager::Instance();
        return ui ? ui->GetGates() : nullptr;
    }
    static void SwitchScreen(UIScreen::Type type) {
        if (UIManager* ui = UIManager::Instance()) ui->SwitchScreen(type);
    }
    static void ShowDialog(UIDialog::Type type) {
        if (UIManager* ui = UIManager::Instance())
            ui->ShowDialog(type, UI::UIHover::HoverType::Black, UIManager::DIALOG_HOVER_ALPHA, {}, UIManager::DIALOG_SHOW_TIME,
                           nullptr);
    }
};

}  // namespace

LevelFlowUI::LevelFlowUI(engine::World&) : _interface(std::make_unique<InterfaceLevelFlowUI>()) {}

LevelFlowUI::~LevelFlowUI() = default;

// Destroys the implementation installed before, so a reference taken earlier from ui() must not be
// kept across this call.
void LevelFlowUI::Install(std::unique_ptr<ILevelFlowUI> ui) { _installed = std::move(ui); }

ILevelFlowUI& LevelFlowUI::ui() { return _installed ? *_installed : *_interface; }

}  // namespace Game::Managers
