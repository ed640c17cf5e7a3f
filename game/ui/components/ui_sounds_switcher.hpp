// The pause dialog's sound switch (a UICheckSwitch): `checkMarkView` is active exactly while sounds
// play (AudioManager::GetSoundState() is Playing): set when enabled, before the first frame, and
// after every click, which first toggles the sounds (muting is saved at once by the audio manager).
#pragma once

#include "engine/reflect/component_name.hpp"
#include "game/ui/components/ui_check_switch.hpp"

namespace Game::UI {

class UISoundsSwitcher : public UICheckSwitch {
public:
    ROOMLOCK_COMPONENT_NAME()

    void Start() override;

protected:
    bool IsOn() const override;
    void Flip() override;
};

}  // namespace Game::UI
