// Room 15: the loose bricks in the wall. When the player picks up `stick`, a little `dust` trickles
// down from them (shown, falls DUST_DROP units and fades out in DUST_TIME s), the room's way of
// pointing at them. The stick used on them: "Hit", the bricks vanish (their sprite and collider off)
// and `hole`, the gap behind them with whatever it holds, is shown. Tapped with nothing selected,
// they only wobble.
#pragma once

#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/items/entity.hpp"
#include "game/items/entity_behaviour.hpp"
#include "game/items/item_events.hpp"

namespace Game::Levels::Level015 {

class Level015Bricks : public Items::EntityBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DUST_DROP = 1.2f;
    static constexpr float DUST_TIME = 1.2f;
    static constexpr float WOBBLE_STRENGTH = 0.06f;
    static constexpr float WOBBLE_TIME = 0.3f;

    engine::Weak<Items::Entity> stick;
    engine::Weak<engine::GameObject> dust;
    engine::Weak<engine::GameObject> hole;

    void OnEnable() override;
    void OnDisable() override;

    bool broken() const { return _broken; }

protected:
    void OnEntityUsed() override;
    void OnClickWithoutEntity() override;

private:
    void OnPickup(PickupEntityEvent& eventData);
    engine::TweenHandle _wobble;
    bool _broken = false;
    bool _dusted = false;
};

}  // namespace Game::Levels::Level015
