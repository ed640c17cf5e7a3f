// The pause dialog's "show tutorial" switch (a UICheckSwitch): while enabled, `checkMarkView` is
// active exactly when the player's showTutorial setting is on. A click inverts the setting, writes
// it and flushes the store (GameManager::ApplyDataChanges), then refreshes the mark. Steps already
// on screen stay.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "game/ui/components/ui_check_switch.hpp"

namespace Game::UI::Tutorial {

class UITutorialSwitcher : public UICheckSwitch {
public:
    ROOMLOCK_COMPONENT_NAME()

protected:
    bool IsOn() const override;
    void Flip() override;
};

}  // namespace Game::UI::Tutorial
