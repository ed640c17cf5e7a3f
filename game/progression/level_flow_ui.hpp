// What the level flow asks of the interface while it swaps rooms: the gates that cover the screen,
// the screen and dialog shown, and the inventory bar. GameManager talks to the interface only
// through this, so the flow can be driven (and tested) with or without the interface built.
//
// By default the calls go to the game's interface:
//
//   CloseGates(onClosed)   UIGates::Close(onClosed)
//   UnlockGates()          UIGates::Unlock(none)
//   OpenGates()            UIGates::Open(none)
//   HideDialogInstantly()  UIManager::HideDialog(none, instantly)
//   ResetInventory()       UIManager::ResetInventory()
//   ShowGameScreen()       UIManager::SwitchScreen(Game, none)
//   ShowMenuScreen()       UIManager::SwitchScreen(Menu, none)
//   ShowLastLevelDialog()  UIManager::ShowDialog(LastLevel, Black, 0.8, none, 0.3, none)
//   ShowRateDialog()       UIManager::ShowDialog(Rate, Black, 0.8, none, 0.3, none)
//   ShowMessage(key)       UINotifications::ShowMessage(the translation of key)
//
// In a world without UIManager (or without its gates) nothing is shown and the gates count as
// closed at once: onClosed runs before CloseGates returns. Another implementation can be installed
// on the world's LevelFlowUI system (tests do):
//
//     world.GetSystem<LevelFlowUI>().Install(std::make_unique<MyLevelFlowUI>());
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/world.hpp"

namespace Game::Managers {

class ILevelFlowUI {
public:
    virtual ~ILevelFlowUI() = default;

    // `onClosed` runs once the gates cover the screen; never, when another CloseGates or an
    // OpenGates interrupts the closing.
    virtual void CloseGates(std::function<void()> onClosed) = 0;
    // The new room is ready: a tap on the closed gates may now open them.
    virtual void UnlockGates() = 0;
    virtual void OpenGates() = 0;
    virtual void HideDialogInstantly() = 0;
    virtual void ResetInventory() = 0;
    virtual void ShowGameScreen() = 0;
    virtual void ShowMenuScreen() = 0;
    virtual void ShowLastLevelDialog() = 0;
    virtual void ShowRateDialog() = 0;
    // A short message over whatever is shown, for a few seconds: the translation of `key`.
    virtual void ShowMessage(const std::string& key) = 0;
};

class LevelFlowUI : public engine::System {
public:
    explicit LevelFlowUI(engine::World& world);
    ~LevelFlowUI() override;

    // Null goes back to the game's interface.
    void Install(std::unique_ptr<ILevelFlowUI> ui);
    ILevelFlowUI& ui();
    bool installed() const { return static_cast<bool>(_installed); }

private:
    std::unique_ptr<ILevelFlowUI> _installed;
    std::unique_ptr<ILevelFlowUI> _interface;
};

}  // namespace Game::Managers
