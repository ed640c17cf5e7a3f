/*
 * Measures how far the dial is turned during a hold and enters that turn in the safe's sequence on
 * release. A press clears the sum, each rotation event adds a step, and the release has the dial
 * model judge the total. `_held` marks a hold that was allowed to begin, and `_returning` and
 * `_opened` keep a new one from beginning. `_entered` carries the progress from one hold to the
 * next.
 */
#include "game/levels/level034/level034_wheel.hpp"

#include <cmath>
#include <string>

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level034 {

ROOMLOCK_REGISTER_COMPONENT(Level034Wheel, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("requiredAngles", &Level034Wheel::requiredAngles);
    t.Field("pointerPositions", &Level034Wheel::pointerPositions);
    t.Field("pointer", &Level034Wheel::pointer);
    t.Field("_hints", &Level034Wheel::_hints);
});

void Level034Wheel::OnPointerDown(const engine::PointerEventData& eventData) {
    if (_returning || _opened) return;
    // Set before the base class handles the press, so the hold is already marked in anything that
    // call triggers.
    _held = true;
    RotateBehaviour::OnPointerDown(eventData);
}

void Level034Wheel::OnDrag(const engine::PointerEventData& eventData) {
    // A drag whose press was refused stays ignored even if the dial finishes turning back under
    // the finger.
    if (!_held) return;
    RotateBehaviour::OnDrag(eventData);
}

void Level034Wheel::OnPointerDownEvent() {
    _turn = 0.0f;
    _lastAngle = ownAngle();
}

void Level034Wheel::OnRotateEvent() {
    // The step since the last one, -180..180; counter-clockwise is positive about z, so it counts
    // negative here.
    float step = std::fmod(ownAngle() - _lastAngle + 540.0f, 360.0f) - 180.0f;
    // One value that is not finite would otherwise spoil the sum for the rest of the hold.
    if (!std::isfinite(step)) step = 0.0f;
    _turn -= step;
    _lastAngle = ownAngle();
}

void Level034Wheel::OnPointerUpEvent() {
    if (!_held) return;
    _held = false;
    const Level034SafeDialModel model = Model();
    // With required turns 90 and -120, a release at 100 is accepted and `_entered` becomes 1. A
    // following -60 is 60 away from -120, so the count stays at 1.
    if (model.Accepts(_entered, _turn)) {
        if (static_cast<std::size_t>(_entered) < _hints.size()) MarkHintSolved(_hints[static_cast<std::size_t>(_entered)]);
        if (engine::Transform* moved = pointer.Get(); moved && static_cast<std::size_t>(_entered) < pointerPositions.size())
            engine::tween::MoveAxis(*moved, engine::tween::Axis::X, pointerPositions[static_cast<std::size_t>(_entered)],
                                    POINTER_TIME, engine::tween::Space::Local);
        // Raised only after the hint and the pointer have used the old value as their index, and
        // before IsSolved needs the new one.
        ++_entered;
        PlayLevelSound("Latch");
        if (model.IsSolved(_entered)) {
            _opened = true;
            OpenLevelDoor();
        }
    }
    _turn = 0.0f;
    // Set before the tween starts and cleared when it finishes; until then OnPointerDown refuses a
    // press.
    _returning = true;
    engine::tween::TurnZ(*_transform, 0.0f, RETURN_TIME, engine::tween::TurnMode::Shortest, engine::tween::Space::Local).WithEasing(engine::Easing::QuadOut).WhenFinished(Owned(*this, [this] {
        _returning = false;
    }));
}

void Level034Wheel::CheckConfiguration(engine::ConfigurationCheck& check) const {
    for (const std::string& problem : Model().Problems()) check.Problem("requiredAngles", problem);
    // Extra positions are harmless because they are never reached, whereas the hints must match in
    // number exactly.
    if (pointerPositions.size() < requiredAngles.size())
        check.Problem("pointerPositions", "needs one x per required turn");
    if (_hints.size() != requiredAngles.size()) check.Problem("_hints", "needs one hint per required turn");
    check.Require("pointer", pointer);
}

}  // namespace Game::Levels::Level034
