// Room 41: the brass skull beside the door. The ring used on its jaw lets its chain down (`chain`
// shown); pulling that chain is the door's business, not the skull's.
#pragma once

#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level041 {

class Level041Skull : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::GameObject> chain;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    bool chainShown() const { return _chainShown; }

protected:
    void OnEntityUsed() override;

private:
    bool _chainShown = false;
};

}  // namespace Game::Levels::Level041
