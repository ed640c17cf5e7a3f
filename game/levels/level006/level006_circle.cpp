/*
 * Feeds turning time into the ball and ends the room once the ball reports arrival. The ball holds
 * the progress; the wheel keeps only the `_solved` latch, which makes the ending run once.
 */
#include "game/levels/level006/level006_circle.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/world.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level006 {

ROOMLOCK_REGISTER_COMPONENT(Level006Circle, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("ball", &Level006Circle::ball);
    t.Field("_hint", &Level006Circle::_hint);
});

void Level006Circle::Start() {
    RotateBehaviour::Start();
    ShowLevelTutorial(TUTORIAL_STATE);
}

void Level006Circle::OnRotateEvent() {
    Level006Ball* rolling = ball.Get();
    if (_solved || !rolling) return;
    // Passes frame time, not the angle turned, so turning faster does not roll the ball faster.
    rolling->Advance(world().time().deltaTime);
    if (!rolling->arrived()) return;
    // Set ahead of the closing steps, so a further rotate event returns at the top and cannot
    // start a second door routine.
    _solved = true;
    PlayLevelSound("TurnLever");
    SetEnabled(false);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    HideLevelTutorial();
    engine::StartRoutine(*this, OpenDoorLater());
}

engine::Routine Level006Circle::OpenDoorLater() {
    co_await engine::WaitSeconds(DOOR_DELAY);
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level006
