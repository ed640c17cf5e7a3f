/*
 * Decides on release or click whether the spears go down for good or return to the top. Both
 * routes down meet in Lower, and `_lowered` makes it final. Movement acts on `dragTarget`, which
 * may be a different transform from this component's own, so StopMoving clears tweens there.
 */
#include "game/levels/level009/level009_spears.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace Game::Levels::Level009 {

using engine::tween::Axis;
using engine::tween::Space;

ROOMLOCK_REGISTER_COMPONENT(Level009Spears, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("_hint", &Level009Spears::_hint);
});

void Level009Spears::StopMoving() {
    if (engine::Transform* target = dragTarget.Get()) engine::tween::ManagerOf(*this).StopAll(*target);
}

// Catches spears still sliding from an earlier release, so the tween does not pull against the
// drag.
void Level009Spears::OnPointerDownEvent() { StopMoving(); }

void Level009Spears::OnPointerUpEvent() {
    if (_lowered) return;
    if (GetVerticalPosition() == Position::Bottom) {
        Lower();
        return;
    }
    // A plain tap also passes through here when the spears are up; the click that follows cancels
    // this upward move in Lower.
    StopMoving();
    if (engine::Transform* target = dragTarget.Get())
        engine::tween::MoveAxis(*target, Axis::Y, verticalLimits.y, MOVE_TIME, Space::Local);
}

void Level009Spears::OnPointerClick(const engine::PointerEventData& eventData) {
    // The click that ends a drag is the drag's: its release already decided.
    if (eventData.dragging || _lowered) return;
    Lower();
}

void Level009Spears::Lower() {
    // Set first, so a later release or click cannot send the spears up again.
    _lowered = true;
    StopMoving();
    if (engine::Transform* target = dragTarget.Get())
        engine::tween::MoveAxis(*target, Axis::Y, verticalLimits.x, MOVE_TIME, Space::Local);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace Game::Levels::Level009
