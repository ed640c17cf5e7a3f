/*
 * A release sends the chain back to the top, and the first release at the bottom also solves the
 * room. Press and release both stop the target's tweens first, so a spring back still running
 * fights neither the finger nor a new spring. `_pulled` latches the solved state.
 */
#include "game/levels/level002/level002_chain.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level002 {

ROOMLOCK_REGISTER_COMPONENT(Level002Chain, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("_hint", &Level002Chain::_hint);
    t.Field("showTutorial", &Level002Chain::showTutorial);
});

void Level002Chain::Start() {
    DragBehaviour::Start();
    if (showTutorial) _drag.Show();
}

void Level002Chain::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

void Level002Chain::StopMoving() {
    // The weak target is tested on each use, as it may be unset or already destroyed.
    if (engine::Transform* target = dragTarget.Get()) engine::tween::ManagerOf(*this).StopAll(*target);
}

void Level002Chain::OnPointerDownEvent() { StopMoving(); }

void Level002Chain::OnPointerUpEvent() {
    StopMoving();
    engine::Transform* target = dragTarget.Get();
    if (!target) return;
    // Where it is let go decides; the spring back starts in any case.
    const bool atBottom = GetVerticalPosition() == Position::Bottom;
    using engine::tween::Axis;
    engine::tween::MoveAxis(*target, Axis::Y, verticalLimits.y, RETURN_TIME, engine::tween::Space::Local);
    // Tested after the spring back has started: a release too high, or a second one at the bottom,
    // still returns the chain but gives no sound, hint or door.
    if (!atBottom || _pulled) return;
    _pulled = true;
    PlayLevelSound("Unlock");
    _drag.PutAway();
    MarkHintSolved(_hint);
    SetEnabled(false);
    OpenDoorAfter(*this, DOOR_DELAY);
}

}  // namespace Game::Levels::Level002
