/*
 * Moves a routine into the scheduler with this singleton as its host and returns the handle to the
 * caller.
 */
#include "game/core/coroutines_executor.hpp"

#include <utility>

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"

namespace Game {

ROOMLOCK_REGISTER_COMPONENT(CoroutinesExecutor);

engine::RoutineHandle CoroutinesExecutor::Run(engine::Routine routine) {
    return engine::StartRoutine(*this, std::move(routine));
}

}  // namespace Game
