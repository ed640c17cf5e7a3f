#include "game/progression/level_flow_ui.hpp"

#include <utility>

namespace Game::Managers {

namespace {

// No interface in this world: nothing to show, and nothing to wait for.
class NoLevelFlowUI final : public ILevelFlowUI {
public:
    void CloseGates(std::function<void()> onClosed) override {
        if (onClosed) onClosed();
    }
    void UnlockGates() override {}
    void OpenGates() override {}
    void HideDialogInstantly() override {}
    void ResetInventory() override {}
    void ShowGameScreen() override {}
    void ShowMenuScreen() override {}
    void ShowLastLevelDialog() override {}
    void ShowRateDialog() override {}
};

}  // namespace

LevelFlowUI::LevelFlowUI(engine::World&) : _standIn(std::make_unique<NoLevelFlowUI>()) {}

LevelFlowUI::~LevelFlowUI() = default;

void LevelFlowUI::Install(std::unique_ptr<ILevelFlowUI> ui) { _installed = std::move(ui); }

ILevelFlowUI& LevelFlowUI::ui() { return _installed ? *_installed : *_standIn; }

}  // namespace Game::Managers
