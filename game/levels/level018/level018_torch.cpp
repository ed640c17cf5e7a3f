/*
 * Decides on release whether the torch falls back upright or trips the catch for good.
 * RotateBehaviour turns it while it is held; afterwards a tween does, and pressing the torch again
 * stops that tween so the two don't compete. Once tripped, the torch ignores further releases.
 */
#include "game/levels/level018/level018_torch.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level018 {

ROOMLOCK_REGISTER_COMPONENT(Level018Torch, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("_hint", &Level018Torch::_hint);
    t.Field("shield", &Level018Torch::shield);
});

void Level018Torch::OnPointerDownEvent() { engine::tween::ManagerOf(*this).StopAll(*_transform); }

void Level018Torch::OnPointerUpEvent() {
    if (_tripped) return;
    using engine::tween::Space;
    using engine::tween::TurnMode;
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    const float angle = GetNormalizedAngle();
    // Clockwise angles are negative: -50 is at or below -45 and trips, while -44 or +60 turns back
    // to 0.
    if (!Trips(angle)) {
        // Within one degree of upright the torch returns silently, so a mere touch makes no creak.
        if (angle < -1.0f || angle > 1.0f) PlayLevelSound("Creak");
        engine::tween::TurnZ(*_transform, 0.0f, RETURN_TIME, TurnMode::Shortest, Space::Local);
        return;
    }
    _tripped = true;
    // Turning is switched off before the swing starts, so that a finger can't interrupt it.
    SetEnabled(false);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    PlayLevelSound("Snap");
    if (engine::Transform* falling = shield.Get()) {
        engine::tween::ManagerOf(*this).StopAll(*falling);
        engine::tween::MoveAxis(*falling, engine::tween::Axis::Y, SHIELD_Y, SHIELD_TIME, Space::Local)
            .WithEasing(engine::Easing::ExpoIn);
    }
    engine::tween::TurnZ(*_transform, TRIPPED_ANGLE, TRIPPED_TIME, TurnMode::Shortest, Space::Local);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

}  // namespace Game::Levels::Level018
