// Runs the world's routines: World::GetSystem<RoutineScheduler>().
//
// Each started routine names its host component. It runs at once up to its first wait, then resumes
// in the frame phase its wait names (routine_waits.hpp): FramePhase::Routines for time, frame,
// condition and operation waits, FramePhase::EndOfFrame and FramePhase::FixedStep for those. Within
// a phase, routines resume in the order they began to wait.
//
// A routine stops when its host object stops being active in the hierarchy (deactivated or
// destroyed: right after the OnDisable hooks), when its host component is destroyed (after its
// OnDisable, before its OnDestroy), or when it is stopped by hand. Stopping destroys its frames at
// once, running the locals' destructors; a routine that is running when it is stopped (it stopped
// itself, or deactivated its own host) goes on to its next co_await and stops there.
//
// Starting and stopping routines from inside routines, hooks and destructors is safe at any moment:
// a routine started during a phase runs up to its first wait there and then, at the earliest, in the
// next pass of a phase; a stopped routine is never resumed.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/routine/routine_handle.hpp"
#include "engine/routine/routine_task.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class RoutineScheduler final : public System {
public:
    // Where the scheduler's work sits within its phases (lower orders run first).
    static constexpr int CLOCK_ORDER = INT_MIN;     // FramePhase::Input: the clocks move on
    static constexpr int FIXED_STEP_ORDER = 100;    // after the physics step
    static constexpr int ROUTINES_ORDER = 0;
    static constexpr int END_OF_FRAME_ORDER = 1000; // after the other end-of-frame work

    explicit RoutineScheduler(World& world);
    ~RoutineScheduler() override;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` now, up to its first wait. Refused with a logged error (and an empty, finished
    // handle) when the routine is empty, or the host is not in this world or not active in the hierarchy.
    RoutineHandle StartRoutine(Component& host, Routine routine);
    // Harmless on empty and finished handles.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines(Component& host);

    // Routines started and not yet ended or stopped.
    std::size_t routineCount() const { return _tasks.size(); }
    std::size_t routineCount(const Component& host) const;

    // The scheduler's clocks: seconds summed over the frames it has seen, and its frame counter.
    double scaledClock() const { return _scaledClock; }
    double realClock() const { return _realClock; }
    std::uint64_t frame() const { return _frame; }

private:
    using TaskPtr = std::shared_ptr<detail::RoutineTask>;
    enum Queue { FRAME_QUEUE, END_OF_FRAME_QUEUE, FIXED_STEP_QUEUE, QUEUE_COUNT };

    friend void detail::ParkRoutine(detail::RoutineTask&, detail::RoutineWait, double);
    friend void detail::ParkRoutine(detail::RoutineTask&, detail::RoutineCheck, void*);

    void Park(detail::RoutineTask& task, detail::RoutineWait wait, double seconds);
    void Park(detail::RoutineTask& task, detail::RoutineCheck check, void* arg);
    void Enqueue(detail::RoutineTask& task, Queue queue);
    void RunQueue(Queue queue);
    bool Due(detail::RoutineTask& task);
    void Resume(detail::RoutineTask& task);
    void Stop(detail::RoutineTask& task);
    void Finish(detail::RoutineTask& task);
    void StopWhere(const std::function<bool(const detail::RoutineTask&)>& match);
    void Report(const detail::RoutineTask& task, std::exception_ptr error);

    World& _world;
    std::vector<int> _phaseHooks;
    int _deactivationListener = 0;
    int _destroyListener = 0;

    std::vector<TaskPtr> _tasks;  // every live routine; RoutineTask::index is its slot
    std::vector<TaskPtr> _queues[QUEUE_COUNT];
    std::vector<TaskPtr> _running[QUEUE_COUNT];   // the queue being worked through
    std::vector<TaskPtr> _incoming[QUEUE_COUNT];  // parked on a queue while it is worked through
    bool _queueBusy[QUEUE_COUNT] = {};
    double _scaledClock = 0;
    double _realClock = 0;
    std::uint64_t _frame = 0;
    bool _shuttingDown = false;
};

// Shorthands that find the host's scheduler.
RoutineHandle StartRoutine(Component& host, Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(Component& host);

}  // namespace engine
