/*
 * Small helpers that finish a room's step: solve its hint, silence its colliders, open the door
 * after a wait. The door helper is the one that spreads over time: it hands a coroutine to the
 * scheduler and returns at once.
 */
#include "game/levels/common/level_step.hpp"

#include <utility>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/routine/routine.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels {

namespace {

// Takes whenOpen by value so that the coroutine frame owns it during the wait; a reference could
// dangle once OpenDoorAfter has returned.
engine::Routine OpenDoorLater(float seconds, std::function<void()> whenOpen) {
    co_await engine::WaitSeconds(seconds);
    OpenLevelDoor(std::move(whenOpen));
}

}  // namespace

void MarkHintSolved(const engine::Weak<Hints::HintAdapter>& hint) {
    if (Hints::HintAdapter* adapter = hint.Get()) adapter->Solve();
}

void SwitchCollidersOff(engine::GameObject& object) {
    for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) collider->SetEnabled(false);
}

void OpenDoorAfter(engine::Component& host, float seconds, std::function<void()> whenOpen) {
    engine::StartRoutine(host, OpenDoorLater(seconds, std::move(whenOpen)));
}

void RequireStepHint(engine::ConfigurationCheck& check, const engine::Weak<Hints::HintAdapter>& hint,
                     const char* field) {
    check.Require(field, hint);
}

}  // namespace Game::Levels
