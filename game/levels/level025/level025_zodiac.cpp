#include "game/levels/level025/level025_zodiac.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/level025/level025_controller.hpp"
#include "game/puzzles/twelve_step_dial.hpp"

namespace Game::Levels::Level025 {

ROOMLOCK_REGISTER_COMPONENT(Level025Zodiac, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("requiredValue", &Level025Zodiac::requiredValue);
    t.Field("controller", &Level025Zodiac::controller);
});

int Level025Zodiac::GetValue() const { return Puzzles::DialValue(ownAngle()); }

void Level025Zodiac::OnPointerDownEvent() {
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    _snapping = false;
}

void Level025Zodiac::OnPointerUpEvent() {
    if (!isActiveAndEnabled()) return;
    _snapping = true;
    engine::Weak<Level025Zodiac> self(this);
    engine::tween::TurnZ(*_transform, Puzzles::SnapAngle(GetValue()), SNAP_SECONDS, engine::tween::TurnMode::Exact,
                         engine::tween::Space::Local)
        .WhenFinished([self] {
            Level025Zodiac* dial = self.Get();
            if (!dial) return;
            dial->_snapping = false;
            if (Level025Controller* owner = dial->controller.Get()) owner->CheckPuzzle();
        });
}

}  // namespace Game::Levels::Level025
