/*
 * Waits until the whole list of locks is active, then runs a routine that moves them aside and
 * opens the door. Each lock calls CheckPuzzle when its key is in place, and `_isCompleted` is set
 * before the routine starts, so later calls cannot start it again.
 */
#include "game/levels/level031/level031_controller.hpp"

#include <string>

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level031/level031_lock.hpp"

namespace Game::Levels::Level031 {

ROOMLOCK_REGISTER_COMPONENT(Level031Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("locks", &Level031Controller::locks);
});

void Level031Controller::CheckPuzzle() {
    if (_isCompleted) return;
    // A missing lock counts as a closed one. An empty list has nothing to fail on and passes.
    for (const auto& lock : locks)
        if (!lock || !lock->Active()) return;
    _isCompleted = true;
    engine::StartRoutine(*this, ShiftLocks());
}

engine::Routine Level031Controller::ShiftLocks() {
    float waited = 0.0f;
    for (std::size_t i = 0; i < SHIFTS.size() && i < locks.size(); ++i) {
        // SHIFT_STARTS counts from the start of the routine, so the wait is the difference from
        // the previous start: 0, then 0.7, then 1.4 - 0.7 = 0.7 s. A missing lock still uses up
        // its turn.
        co_await engine::WaitSeconds(SHIFT_STARTS[i] - waited);
        waited = SHIFT_STARTS[i];
        if (Level031Lock* lock = locks[i].Get()) {
            engine::Transform& at = lock->GetTransform();
            engine::tween::MoveAxis(at, engine::tween::Axis::X, at.localPosition().x + SHIFTS[i], SHIFT_TIME,
                                    engine::tween::Space::Local)
                .WithEasing(engine::Easing::ExpoIn);
            PlayLevelSound("Creak");
        }
    }
    // The loop does not wait for the last shift, so its 0.5 s is added here: the door opens 1.4 +
    // 0.5 + 0.7 = 2.6 s after the start.
    co_await engine::WaitSeconds(SHIFT_TIME + DOOR_DELAY);
    OpenLevelDoor();
}

void Level031Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    if (locks.size() != SHIFTS.size())
        check.Problem("locks", "needs " + std::to_string(SHIFTS.size()) + " locks, has " + std::to_string(locks.size()));
}

}  // namespace Game::Levels::Level031
