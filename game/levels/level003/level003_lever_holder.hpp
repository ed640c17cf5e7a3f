// Room 3: the empty holder beside the door. The lever item used on it shows `leverPlaced` (the lever
// standing in it, which the player then pulls) and plays "test"; the holder then takes no more taps.
#pragma once

#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level003 {

class Level003LeverHolder : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* PLACED_SOUND = "test";

    engine::Weak<engine::GameObject> leverPlaced;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

protected:
    void OnEntityUsed() override;
};

}  // namespace Game::Levels::Level003
