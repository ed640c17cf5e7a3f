/*
 * Offers the rope's trigger to the arrow's hit test and, once cut, plays the chain of events that
 * frees the key. Cut starts the fall and BreakBox ends it; each has its own latch, so neither
 * stage runs twice.
 */
#include "game/levels/level011/level011_rope.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level011 {

ROOMLOCK_REGISTER_COMPONENT(Level011Rope, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("box", &Level011Rope::box);
    t.Field("brokenBox", &Level011Rope::brokenBox);
    t.Field("key", &Level011Rope::key);
    t.Field("_hint", &Level011Rope::_hint);
});

// On false `bounds` is left as it was, so callers must check the result before reading it.
bool Level011Rope::TriggerBounds(engine::Rect& bounds) const {
    const engine::Collider2D* trigger = _collider2D.Get();
    if (_cut || !trigger || !trigger->isLive()) return false;
    bounds = trigger->bounds();
    return true;
}

void Level011Rope::Cut() {
    if (_cut) return;
    _cut = true;
    PlayLevelSound("Snap");
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    if (engine::Collider2D* trigger = _collider2D.Get()) trigger->SetEnabled(false);
    if (engine::SpriteRenderer* rope = spriteRenderer()) rope->SetEnabled(false);
    engine::Transform* falling = box.Get();
    // With no box to drop, the contents are shown straight away, so the key can still be reached.
    if (!falling) {
        BreakBox();
        return;
    }
    // Another tween on the box, such as a sway, would fight the fall over its position.
    engine::tween::ManagerOf(*this).StopAll(*falling);
    engine::Weak<Level011Rope> self(this);
    // The target is a fixed height in the space of the box's parent and the time is fixed too, so
    // a box hung higher falls faster.
    engine::tween::MoveAxis(*falling, engine::tween::Axis::Y, BOX_FLOOR_Y, FALL_TIME, engine::tween::Space::Local)
        .WithEasing(engine::Easing::ExpoIn)
        .WhenFinished([self] {
            if (Level011Rope* rope = self.Get()) rope->BreakBox();
        });
}

void Level011Rope::BreakBox() {
    if (_boxBroken) return;
    _boxBroken = true;
    PlayLevelSound("BreakBox");
    if (engine::Transform* whole = box.Get()) whole->gameObject().SetActive(false);
    if (engine::GameObject* pieces = brokenBox.Get()) pieces->SetActive(true);
    if (engine::GameObject* found = key.Get()) found->SetActive(true);
}

}  // namespace Game::Levels::Level011
