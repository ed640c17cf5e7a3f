#include "game/levels/level054/level054_pick.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/level054/level054_controller.hpp"
#include "game/puzzles/twelve_step_dial.hpp"

namespace Game::Levels::Level054 {

ROOMLOCK_REGISTER_COMPONENT(Level054Pick, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("requiredValue", &Level054Pick::requiredValue);
    t.Field("controller", &Level054Pick::controller);
});

int Level054Pick::GetValue() const { return Puzzles::DialValue(ownAngle()); }

void Level054Pick::OnPointerDownEvent() {
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    _snapping = false;
}

void Level054Pick::OnPointerUpEvent() {
    if (!isActiveAndEnabled()) return;
    _snapping = true;
    engine::Weak<Level054Pick> self(this);
    engine::tween::TurnZ(*_transform, Puzzles::SnapAngle(GetValue()), SNAP_SECONDS, engine::tween::TurnMode::Exact,
                         engine::tween::Space::Local)
        .WhenFinished([self] {
            Level054Pick* pick = self.Get();
            if (!pick) return;
            pick->_snapping = false;
            if (Level054Controller* owner = pick->controller.Get()) owner->CheckPuzzle();
        });
}

}  // namespace Game::Levels::Level054
