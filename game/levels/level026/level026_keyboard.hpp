// Room 26: the stone display in front of the door, the room's keypad trigger (LevelKeypadTrigger).
// The right code also raises `displayTransform` to local y RAISED_Y in RAISE_TIME s.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/levels/common/level_keypad_trigger.hpp"

namespace Game::Levels::Level026 {

class Level026Keyboard : public LevelKeypadTrigger {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float RAISED_Y = 8.0f;
    static constexpr float RAISE_TIME = 1.0f;

    engine::Weak<engine::Transform> displayTransform;

protected:
    void OnOpened() override;
};

}  // namespace Game::Levels::Level026
