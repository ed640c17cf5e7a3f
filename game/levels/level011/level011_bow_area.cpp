/*
 * Runs the bow as a small state machine: the pickup event opens the area, a press starts aiming, a
 * release starts the flight, and the flight ends in a miss that allows another press or in a hit
 * that closes the area for good. The flags `_open`, `_closed`, `_aiming` and `_flying` decide
 * which pointer events are accepted. While the arrow flies, each tween step tests the piece of
 * path just covered against the rope's trigger, so the hit is found from positions and not from
 * physics contacts.
 */
#include "game/levels/level011/level011_bow_area.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level011/level011_bow_model.hpp"
#include "game/levels/level011/level011_rope.hpp"

namespace Game::Levels::Level011 {

ROOMLOCK_REGISTER_COMPONENT(Level011BowArea, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("bowItem", &Level011BowArea::bowItem);
    t.Field("bow", &Level011BowArea::bow);
    t.Field("arrow", &Level011BowArea::arrow);
    t.Field("rope", &Level011BowArea::rope);
    t.Field("aimLimits", &Level011BowArea::aimLimits);
    t.Field("startAngle", &Level011BowArea::startAngle);
});

void Level011BowArea::Start() {
    CacheBehaviour::Start();
    // With a movement of 0 this only brings the start angle within the limits: 95 with limits 10
    // and 80 becomes 80.
    _angle = Level011BowModel::AimAngle(startAngle, 0, aimLimits);
    // Follows `_open` rather than plain false, because the listener is added in OnEnable and a
    // pickup heard before Start must not be undone here.
    if (engine::Collider2D* area = _collider2D.Get()) area->SetEnabled(_open);
    if (engine::Transform* shown = bow.Get()) shown->gameObject().SetActive(false);
    if (engine::Transform* loaded = arrow.Get()) loaded->gameObject().SetActive(false);
}

void Level011BowArea::OnEnable() {
    CacheBehaviour::OnEnable();
    if (Managers::EventsManager* events = Managers::EventsManager::Instance())
        events->AddListener(this, &Level011BowArea::OnPickup);
}

void Level011BowArea::OnDisable() {
    // At scene teardown the bus may be gone already.
    if (Managers::EventsManager* events = Managers::EventsManager::Instance())
        events->RemoveListener(this, &Level011BowArea::OnPickup);
    CacheBehaviour::OnDisable();
}

void Level011BowArea::OnPickup(PickupEntityEvent& eventData) {
    // The null check matters: an event without an entity would otherwise equal a `bowItem` that is
    // not set, and open the area.
    if (_open || _closed || !eventData.entity || eventData.entity != bowItem.Get()) return;
    _open = true;
    if (engine::Collider2D* area = _collider2D.Get()) area->SetEnabled(true);
}

void Level011BowArea::TurnTo(float angle) {
    _angle = angle;
    if (engine::Transform* shown = bow.Get()) shown->SetLocalEulerAngles({0, 0, angle});
    // In flight the tween owns the arrow's position, so turning the bow must leave the arrow
    // alone.
    if (!_flying)
        if (engine::Transform* loaded = arrow.Get()) {
            // Brings the arrow back to the bow, since after a miss it still lies at the far end of
            // its flight. World positions are used so the two need not share a parent.
            if (engine::Transform* shown = bow.Get()) loaded->SetPosition(shown->position());
            loaded->SetLocalEulerAngles({0, 0, angle});
        }
}

void Level011BowArea::OnPointerDown(const engine::PointerEventData& eventData) {
    if (!_open || _closed || _flying) return;
    _aiming = true;
    _pressY = eventData.position.y;
    // The drag is added to this angle, not to the changing `_angle`. From 45, a move of 120 units
    // up gives 57, and the next press starts from 57.
    _pressAngle = _angle;
    if (engine::Transform* shown = bow.Get()) shown->gameObject().SetActive(true);
    if (engine::Transform* loaded = arrow.Get()) loaded->gameObject().SetActive(true);
    // Needed although the angle is unchanged: it puts the arrow back on the bow and applies the
    // start angle before the first shot.
    TurnTo(_angle);
    PlayLevelSound("Load");
}

void Level011BowArea::OnDrag(const engine::PointerEventData& eventData) {
    if (!_aiming) return;
    TurnTo(Level011BowModel::AimAngle(_pressAngle, eventData.position.y - _pressY, aimLimits));
}

void Level011BowArea::OnPointerUp(const engine::PointerEventData&) {
    // A release can follow a press that was refused, for instance during a flight; only an
    // accepted press may shoot.
    if (!_aiming) return;
    _aiming = false;
    Shoot();
}

void Level011BowArea::Shoot() {
    engine::Transform* flying = arrow.Get();
    if (!flying) return;
    PlayLevelSound("Shot");
    _flying = true;
    // The first piece of path starts at the bow. This also has to be read before the tween moves
    // the arrow.
    _flightFrom = flying->position().XY();
    const engine::Vec2 end = Level011BowModel::FlightEnd(_flightFrom, _angle);
    // The callbacks hold a weak reference, so a tween that outlasts the area finds nothing to call
    // instead of a dead object.
    engine::Weak<Level011BowArea> self(this);
    _flight = engine::tween::Move(*flying, {end.x, end.y, flying->position().z}, Level011BowModel::FLIGHT_TIME,
                                  engine::tween::Space::World)
                  .WithEasing(engine::Easing::CircIn)
                  .WhenUpdated([self] {
                      if (Level011BowArea* area = self.Get()) area->OnFlightStep();
                  })
                  .WhenFinished([self] {
                      if (Level011BowArea* area = self.Get()) area->EndFlight();
                  });
}

void Level011BowArea::OnFlightStep() {
    engine::Transform* flying = arrow.Get();
    Level011Rope* target = rope.Get();
    if (!_flying || !flying || !target) return;
    const engine::Vec2 now = flying->position().XY();
    engine::Rect trigger;
    // TriggerBounds goes first because it fills `trigger`; when it returns false the rectangle is
    // not read.
    const bool hit = target->TriggerBounds(trigger) && Level011BowModel::SegmentHits(_flightFrom, now, trigger);
    // Moved on whether or not the step hit, so the next piece begins exactly where this one ended
    // and the path has no gaps.
    _flightFrom = now;
    if (!hit) return;
    target->Cut();
    Close();
}

// Reached when the tween runs its full length, which is a miss. Clearing `_flying` is what lets
// the next press load an arrow again.
void Level011BowArea::EndFlight() {
    _flying = false;
    if (engine::Transform* flying = arrow.Get()) flying->gameObject().SetActive(false);
}

void Level011BowArea::Close() {
    _closed = true;
    _aiming = false;
    // The arrow may hit well before the end of its path, and the rest of the flight has no more
    // use.
    _flight.Stop();
    _flying = false;
    if (engine::Collider2D* area = _collider2D.Get()) area->SetEnabled(false);
    if (engine::Transform* shown = bow.Get()) shown->gameObject().SetActive(false);
    if (engine::Transform* flying = arrow.Get()) flying->gameObject().SetActive(false);
    // Done only here, on a hit, so the bow stays in the bar through any number of misses.
    if (Items::Entity* item = bowItem.Get()) item->Use(true);
}

}  // namespace Game::Levels::Level011
