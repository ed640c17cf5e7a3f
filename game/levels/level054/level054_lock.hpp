// Room 54: the lock on the door. The right item used on it opens the panel of picks (and is used
// up); afterwards a tap on it with no item opens the panel again, so closing it unsolved never
// leaves the room stuck.
#pragma once

#include "engine/scene/object.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level054 {

class Level054Controller;

class Level054Lock : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Level054Controller> controller;

    bool opened() const { return _opened; }

protected:
    void OnEntityUsed() override;
    void OnClickWithoutEntity() override;

private:
    bool _opened = false;
};

}  // namespace Game::Levels::Level054
