/*
 * A drag to the right end starts a chain of tweens in which the end of one step starts the next:
 * slide, Tip, Drop, Land. `_falling` latches at the start so the chain runs once, and `_fallen` is
 * set when it ends.
 */
#include "game/levels/level004/level004_plank.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level004 {

using engine::tween::Axis;
using engine::tween::Space;

ROOMLOCK_REGISTER_COMPONENT(Level004Plank, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("_hint", &Level004Plank::_hint);
    t.Field("handles", &Level004Plank::handles);
});

void Level004Plank::Start() {
    DragBehaviour::Start();
    _slide.Show();
}

void Level004Plank::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

void Level004Plank::OnDragEvent() {
    // Tested while dragging, so the fall begins without waiting for the finger to lift.
    if (_falling || GetHorizontalPosition() != Position::Right) return;
    engine::Transform* plank = dragTarget.Get();
    if (!plank) return;
    _falling = true;
    SetEnabled(false);
    SwitchCollidersOff(gameObject());
    MarkHintSolved(_hint);
    _slide.PutAway();

    // The plank's own tweens die with it, and Owned drops them with this component.
    engine::tween::ManagerOf(*this).StopAll(*plank);
    // Right already counts within deltaPosition of the limit. This slide closes the remaining gap,
    // so the tip starts from the same x each time.
    engine::tween::MoveAxis(*plank, Axis::X, horizontalLimits.y, SLIDE_TIME, Space::Local)
        .WhenFinished(Owned(*this, [this, plank] { Tip(*plank); }));
}

void Level004Plank::Tip(engine::Transform& plank) {
    PlayLevelSound("Creak");
    engine::tween::TurnZ(plank, TIP_ANGLE, TIP_TIME, engine::tween::TurnMode::Exact, Space::Local);
    // The turn and the move both take TIP_TIME; the end of the move alone leads on to Drop.
    engine::tween::Move(plank, FALL_POINT, TIP_TIME, Space::Local)
        .WithEasing(engine::Easing::Linear)
        .WhenFinished(Owned(*this, [this, &plank] { Drop(plank); }));
}

void Level004Plank::Drop(engine::Transform& plank) {
    PlayLevelSound("HitWood");
    engine::tween::MoveAxis(plank, Axis::Y, FLOOR_Y, DROP_TIME, Space::Local)
        .WithEasing(engine::Easing::QuadIn)
        .WhenFinished(Owned(*this, [this] { Land(); }));
    // Starts at 0.3 s and lasts 0.1 s, so the plank is level at 0.4 s, before the 0.5 s drop ends
    // and calls Land.
    engine::tween::TurnZ(plank, 0.0f, LEVEL_TIME, engine::tween::TurnMode::Exact, Space::Local).WithDelay(LEVEL_DELAY);
}

void Level004Plank::Land() {
    _fallen = true;
    for (const auto& handle : handles)
        if (engine::GameObject* bracket = handle.Get()) bracket->SetActive(false);
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level004
