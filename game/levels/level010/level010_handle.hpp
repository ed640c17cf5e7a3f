// Room 10: the empty handle beside the door, where one pull ring is missing. The ring item used on
// it hangs the ring there: `ring` (the pullable ring) is shown in place of the
// empty hook, whose picture and collider go.
#pragma once

#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/items/entity_behaviour.hpp"

namespace Game::Levels::Level010 {

class Level010Handle : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::GameObject> ring;

    bool ringPlaced() const { return _ringPlaced; }

protected:
    void OnEntityUsed() override;

private:
    bool _ringPlaced = false;
};

}  // namespace Game::Levels::Level010
