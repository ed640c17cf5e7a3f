// Room 56: the lock plate on the door, the room's keypad trigger (LevelKeypadTrigger). The right
// code is the four digits of the easel's notes, in the order their pips count.
#pragma once

#include "game/levels/common/level_keypad_trigger.hpp"

namespace Game::Levels::Level056 {

class Level056Keyboard : public LevelKeypadTrigger {
public:
    ROOMLOCK_COMPONENT_NAME()
};

}  // namespace Game::Levels::Level056
