/*
 * Springs the chain back after every release and runs the room's reaction on the first release at
 * the bottom. DragBehaviour moves the chain while it is held, and a tween moves it afterwards, so
 * each press or release first stops the running tween.
 */
#include "game/levels/level018/level018_chain.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level018 {

ROOMLOCK_REGISTER_COMPONENT(Level018Chain, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("_hint", &Level018Chain::_hint);
    t.Field("hoverTransform", &Level018Chain::hoverTransform);
    t.Field("keyCollider", &Level018Chain::keyCollider);
});

void Level018Chain::StopMoving() {
    if (engine::Transform* target = dragTarget.Get()) engine::tween::ManagerOf(*this).StopAll(*target);
}

void Level018Chain::OnPointerDownEvent() { StopMoving(); }

void Level018Chain::OnPointerUpEvent() {
    StopMoving();
    engine::Transform* target = dragTarget.Get();
    if (!target) return;
    // Read before the return starts, since that tween takes the chain away from the bottom.
    const bool atBottom = GetVerticalPosition() == Position::Bottom;
    using engine::tween::Axis;
    using engine::tween::Space;
    engine::tween::MoveAxis(*target, Axis::Y, verticalLimits.y, RETURN_TIME, Space::Local)
        .WithEasing(engine::Easing::ElasticOut);
    // The return is already under way here, so a short or repeated pull still springs back.
    if (!atBottom || _pulled) return;
    _pulled = true;
    PlayLevelSound("Gears");
    if (engine::Transform* slab = hoverTransform.Get()) {
        engine::tween::ManagerOf(*this).StopAll(*slab);
        // The goal is worked out once from where the slab is now: from local y 1 it rises to 4.
        engine::tween::MoveAxis(*slab, Axis::Y, slab->localPosition().y + RISE, RISE_TIME, Space::Local);
    }
    if (engine::Collider2D* key = keyCollider.Get()) key->SetEnabled(true);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

}  // namespace Game::Levels::Level018
