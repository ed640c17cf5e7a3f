/*
 * Turns a free drag into a settled position: a press cancels the transform's running tweens, a
 * release starts a turn to a snap angle, and the end of that turn calls OnSnapped. `_snapping`
 * tells a dial still on its way from one at rest or in the player's hand.
 */
#include "game/levels/common/twelve_step_dial_behaviour.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/puzzles/twelve_step_dial.hpp"

namespace Game::Levels {

ROOMLOCK_REGISTER_COMPONENT(TwelveStepDialBehaviour, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("requiredValue", &TwelveStepDialBehaviour::requiredValue);
});

int TwelveStepDialBehaviour::GetValue() const { return Puzzles::DialValue(ownAngle()); }

void TwelveStepDialBehaviour::OnPointerDownEvent() {
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    _snapping = false;
}

void TwelveStepDialBehaviour::OnPointerUpEvent() {
    if (!isActiveAndEnabled()) return;
    _snapping = true;
    // The tween can outlive the dial, so the callback holds a weak reference and does nothing once
    // the dial is gone.
    engine::Weak<TwelveStepDialBehaviour> self(this);
    engine::tween::TurnZ(*_transform, Puzzles::SnapAngle(GetValue()), SNAP_SECONDS, engine::tween::TurnMode::Exact,
                         engine::tween::Space::Local)
        .WhenFinished([self] {
            TwelveStepDialBehaviour* dial = self.Get();
            if (!dial) return;
            dial->_snapping = false;
            dial->OnSnapped();
        });
}

}  // namespace Game::Levels
