// Room 42: the keypad plate beside the door, the room's keypad trigger (LevelKeypadTrigger). The
// right code also uses up the magnifier (its cell empties and the magnifier in the room is put away).
#pragma once

#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/items/entity.hpp"
#include "game/levels/common/level_keypad_trigger.hpp"

namespace Game::Levels::Level042 {

class Level042Keyboard : public LevelKeypadTrigger {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Items::Entity> magnifier;
    engine::Weak<engine::GameObject> lens;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

protected:
    void OnOpened() override;
};

}  // namespace Game::Levels::Level042
