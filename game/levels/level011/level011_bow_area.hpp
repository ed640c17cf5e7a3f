// Room 11: the stretch of floor the player shoots from. It takes no presses until `bowItem` has
// been picked up. Then:
//   press     the `bow` is shown at its place and the `arrow` loaded on it ("Load")
//   drag      the aim turns by 0.1 degree per screen unit moved up or down since the press, within
//             `aimLimits` (x: lowest, y: highest); bow and arrow turn with it. The aim is kept
//             between shots, so the next press starts from it.
//   release   "Shot": the arrow flies 10 units along the aim in 0.3 s (circ in). If on its way it
//             touches the `rope`'s trigger, the rope is cut and the area closes: bow and arrow are
//             put away, the bow item leaves the bar and the area takes no more presses. A miss
//             only hides the arrow; the next press loads another.
#pragma once

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/items/entity.hpp"
#include "game/items/item_events.hpp"

namespace Game::Levels::Level011 {

class Level011Rope;

class Level011BowArea : public CacheBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Items::Entity> bowItem;
    engine::Weak<engine::Transform> bow;
    engine::Weak<engine::Transform> arrow;
    engine::Weak<Level011Rope> rope;
    engine::Vec2 aimLimits{10, 80};
    // The aim of the first press, degrees from +x.
    float startAngle = 45;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    bool open() const { return _open; }
    bool closed() const { return _closed; }
    bool flying() const { return _flying; }
    float aim() const { return _angle; }

private:
    void OnPickup(PickupEntityEvent& eventData);
    void TurnTo(float angle);
    void Shoot();
    void OnFlightStep();
    void EndFlight();
    void Close();

    engine::TweenHandle _flight;
    engine::Vec2 _flightFrom{};
    float _pressY = 0;
    float _pressAngle = 0;
    float _angle = 0;
    bool _open = false;
    bool _closed = false;
    bool _aiming = false;
    bool _flying = false;
};

}  // namespace Game::Levels::Level011
