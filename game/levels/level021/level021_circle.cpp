/*
 * Ends the finger's turn of a ring either where it was let go or with a short tween to upright.
 * The held and snapping flags keep upright() false while the ring is in motion, so the controller
 * counts it only at rest.
 */
#include "game/levels/level021/level021_circle.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/level021/level021_controller.hpp"
#include "game/levels/level021/level021_rings_model.hpp"

namespace Game::Levels::Level021 {

ROOMLOCK_REGISTER_COMPONENT(Level021Circle, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("controller", &Level021Circle::controller);
    t.Field("_hint", &Level021Circle::_hint);
});

bool Level021Circle::upright() const { return !_held && !_snapping && Level021RingsModel::Upright(ownAngle()); }

void Level021Circle::Fix() {
    SetEnabled(false);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

void Level021Circle::OnPointerDownEvent() {
    // A snap still running would pull against the finger, so it is stopped before the ring counts
    // as held.
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    _snapping = false;
    _held = true;
}

void Level021Circle::OnPointerUpEvent() {
    _held = false;
    // Let go at 350 degrees the ring is 10 off and snaps; at 20 it stays and no picture check
    // follows.
    if (!isActiveAndEnabled() || !Level021RingsModel::Snaps(ownAngle())) return;
    _snapping = true;
    engine::Weak<Level021Circle> self(this);
    engine::tween::TurnZ(*_transform, 0.0f, Level021RingsModel::SNAP_SECONDS, engine::tween::TurnMode::Shortest,
                         engine::tween::Space::Local)
        .WhenFinished([self] {
            Level021Circle* ring = self.Get();
            if (!ring) return;
            // Cleared before CheckPicture, which would otherwise find this very ring not upright
            // and give up.
            ring->_snapping = false;
            if (Hints::HintAdapter* hint = ring->_hint.Get()) hint->Solve();
            if (Level021Controller* owner = ring->controller.Get()) owner->CheckPicture();
        });
}

}  // namespace Game::Levels::Level021
