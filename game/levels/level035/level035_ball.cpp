/*
 * Lets a ball be dragged and then slides it to a stop chosen by the switch model. A press sets
 * `_held`, the release swaps that for `_snapping` while the tween runs, and OnSnapped reports the
 * resting ball to the controller. Presses are refused while it slides and after Lock, so the
 * controller is told of a ball only once it has reached its stop.
 */
#include "game/levels/level035/level035_ball.hpp"

#include <cmath>

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level035/level035_controller.hpp"
#include "game/levels/level035/level035_switch_model.hpp"

namespace Game::Levels::Level035 {

ROOMLOCK_REGISTER_COMPONENT(Level035Ball, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("requiredPosition", &Level035Ball::requiredPosition);
    t.Field("controller", &Level035Ball::controller);
    t.Field("_hint", &Level035Ball::_hint);
});

float Level035Ball::position() const {
    const engine::Transform* target = dragTarget.Get();
    // Reads the object that the drag moves, or the ball's own transform when no target is set.
    return (target ? *target : transform()).localPosition().x;
}

void Level035Ball::OnPointerDown(const engine::PointerEventData& eventData) {
    if (_snapping || _locked) return;
    _held = true;
    DragBehaviour::OnPointerDown(eventData);
}

void Level035Ball::OnDrag(const engine::PointerEventData& eventData) {
    // Ignores drags whose press was refused, and those still going on when Lock clears `_held`.
    if (!_held) return;
    DragBehaviour::OnDrag(eventData);
}

void Level035Ball::OnPointerUpEvent() {
    if (!_held) return;
    _held = false;
    engine::Transform* target = dragTarget.Get();
    // Without a target there is nothing to slide, so `_snapping` stays false and the controller is
    // not called.
    if (!target) return;
    _snapping = true;
    // The stop is worked out once, from the x at the moment of release.
    engine::tween::MoveAxis(*target, engine::tween::Axis::X, Level035SwitchModel::SnapX(target->localPosition().x), SNAP_TIME,
                            engine::tween::Space::Local)
        .WhenFinished(Owned(*this, [this] { OnSnapped(); }));
}

void Level035Ball::OnSnapped() {
    _snapping = false;
    PlayLevelSound("Switch");
    // Compared within a small margin, since a tweened position need not equal the authored number
    // exactly.
    if (std::fabs(position() - requiredPosition) <= Level035SwitchModel::SAME) MarkHintSolved(_hint);
    // Called for every stop, right or wrong, and last, when `_snapping` is already cleared and the
    // position is final.
    if (Level035Controller* owner = controller.Get()) owner->CheckBalls();
}

void Level035Ball::Lock() {
    _locked = true;
    // Ends a drag in progress as well: later drag events and the release then return early, so no
    // new slide starts.
    _held = false;
    SwitchCollidersOff(gameObject());
}

void Level035Ball::CheckConfiguration(engine::ConfigurationCheck& check) const {
    if (Level035SwitchModel::StopOf(requiredPosition) == 2) check.Problem("requiredPosition", "is none of the three stops");
    check.Require("controller", controller);
    RequireStepHint(check, _hint);
}

}  // namespace Game::Levels::Level035
