// The scheduler's record of one started routine: its coroutine frames, its host and what it waits for.
// Internal to the routine module; game code uses Routine, RoutineHandle and the Wait* functions.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class RoutineScheduler;

namespace detail {

enum class RoutineWait : std::uint8_t {
    None,          // running, or not yet parked
    ScaledSeconds, // until the scaled clock reaches `until`
    RealSeconds,   // until the unscaled clock reaches `until`
    NextFrame,     // until a frame after `frame` begins
    EndOfFrame,
    FixedStep,
    Condition,     // until check(checkArg) is true
};

// Tells whether a condition wait is over. `arg` is the awaiter, which lives in the coroutine frame.
using RoutineCheck = bool (*)(void* arg);

struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    Weak<Component> host;
    std::coroutine_handle<> top;      // the started routine's frame; owns the nested ones
    std::coroutine_handle<> current;  // the innermost frame, the one to resume

    RoutineWait wait = RoutineWait::None;
    double until = 0;
    std::uint64_t frame = 0;
    RoutineCheck check = nullptr;
    void* checkArg = nullptr;
    std::exception_ptr checkError;  // thrown by the condition; rethrown inside the routine

    std::size_t index = 0;        // slot in the scheduler's list of live routines
    bool running = false;         // inside resume(): its frames cannot be destroyed now
    bool stopRequested = false;   // stop once it next suspends
    bool finished = false;
};

// Parks a routine on a wait (implemented by the scheduler). Called from the awaiters' await_suspend.
void ParkRoutine(RoutineTask& task, RoutineWait wait, double seconds = 0);
void ParkRoutine(RoutineTask& task, RoutineCheck check, void* arg);
// Rethrows (once) an exception thrown by the routine's condition while it was parked.
inline void RethrowCheckError(RoutineTask& task) {
    if (task.checkError) std::rethrow_exception(std::exchange(task.checkError, nullptr));
}

}  // namespace detail
}  // namespace engine
