/*
 * Lets the plank be dragged until it reaches the right end, then takes it from the player and
 * plays a chain of tweens. Each stage starts the next from its finish callback: slide, Tip, Drop,
 * Land, and only Land opens the door. Stopping a linking tween early would therefore break the
 * chain.
 */
#include "game/levels/level004/level004_plank.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"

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
    ShowLevelTutorial(TUTORIAL_STATE);
}

void Level004Plank::OnDragEvent() {
    // Further drag steps can arrive while the plank is on its way, so `_falling` lets the sequence
    // start only once.
    if (_falling || GetHorizontalPosition() != Position::Right) return;
    engine::Transform* plank = dragTarget.Get();
    if (!plank) return;
    _falling = true;
    SetEnabled(false);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    HideLevelTutorial();

    // Clears tweens left on the plank so that none competes with the slide for its position.
    engine::tween::ManagerOf(*this).StopAll(*plank);
    // The callbacks run later, when the room may be gone, so they hold weak handles and the chain
    // ends quietly if either object has been destroyed.
    engine::Weak<Level004Plank> self(this);
    engine::Weak<engine::Transform> moved(plank);
    engine::tween::MoveAxis(*plank, Axis::X, horizontalLimits.y, SLIDE_TIME, Space::Local).WhenFinished([self, moved] {
        Level004Plank* piece = self.Get();
        engine::Transform* target = moved.Get();
        if (piece && target) piece->Tip(*target);
    });
}

void Level004Plank::Tip(engine::Transform& plank) {
    PlayLevelSound("Creak");
    // Turns alongside the move below for the same time; only the move carries the chain on to
    // Drop.
    engine::tween::TurnZ(plank, TIP_ANGLE, TIP_TIME, engine::tween::TurnMode::Exact, Space::Local);
    engine::Weak<Level004Plank> self(this);
    engine::Weak<engine::Transform> moved(&plank);
    engine::tween::Move(plank, FALL_POINT, TIP_TIME, Space::Local)
        .WithEasing(engine::Easing::Linear)
        .WhenFinished([self, moved] {
            Level004Plank* piece = self.Get();
            engine::Transform* target = moved.Get();
            if (piece && target) piece->Drop(*target);
        });
}

void Level004Plank::Drop(engine::Transform& plank) {
    PlayLevelSound("HitWood");
    engine::Weak<Level004Plank> self(this);
    engine::tween::MoveAxis(plank, Axis::Y, FLOOR_Y, DROP_TIME, Space::Local)
        .WithEasing(engine::Easing::QuadIn)
        .WhenFinished([self] {
            if (Level004Plank* piece = self.Get()) piece->Land();
        });
    // Levels the plank on its own delay during the drop. Land waits for the drop alone, so
    // changing these times does not shift the door.
    engine::tween::TurnZ(plank, 0.0f, LEVEL_TIME, engine::tween::TurnMode::Exact, Space::Local).WithDelay(LEVEL_DELAY);
}

void Level004Plank::Land() {
    _fallen = true;
    // The brackets are hidden only after the plank has landed; handles that are empty or expired
    // are skipped.
    for (const auto& handle : handles)
        if (engine::GameObject* bracket = handle.Get()) bracket->SetActive(false);
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level004
