#include "engine/routine/routine_scheduler.hpp"

#include <iterator>
#include <string>

#include "engine/core/log.hpp"

namespace engine {

namespace {

// Frame times are floats: sixty 1/60 s frames may sum a hair short of a second. A microsecond of
// slack keeps "at least N seconds" on the frame a reader expects.
constexpr double CLOCK_SLACK = 1e-6;

std::string Describe(const Component& c) {
    return std::string(c.TypeName()) + " on '" + c.transform().GetPath() + "'";
}

}  // namespace

namespace detail {

void ParkRoutine(RoutineTask& task, RoutineWait wait, double seconds) { task.scheduler->Park(task, wait, seconds); }
void ParkRoutine(RoutineTask& task, RoutineCheck check, void* arg) { task.scheduler->Park(task, check, arg); }

}  // namespace detail

using detail::RoutineTask;
using detail::RoutineWait;

RoutineScheduler::RoutineScheduler(World& world) : _world(world) {
    _phaseHooks.push_back(world.AddPhaseHook(FramePhase::Input, CLOCK_ORDER, [this] {
        ++_frame;
        _scaledClock += _world.time().deltaTime;
        _realClock += _world.time().unscaledDeltaTime;
    }));
    _phaseHooks.push_back(
        world.AddPhaseHook(FramePhase::FixedStep, FIXED_STEP_ORDER, [this] { RunQueue(FIXED_STEP_QUEUE); }));
    _phaseHooks.push_back(world.AddPhaseHook(FramePhase::Routines, ROUTINES_ORDER, [this] { RunQueue(FRAME_QUEUE); }));
    _phaseHooks.push_back(
        world.AddPhaseHook(FramePhase::EndOfFrame, END_OF_FRAME_ORDER, [this] { RunQueue(END_OF_FRAME_QUEUE); }));

    _deactivationListener = world.AddDeactivationListener([this](GameObject& go) {
        if (_tasks.empty()) return;
        StopWhere([&go](const RoutineTask& t) {
            const Component* host = t.host.Get();
            return !host || &host->gameObject() == &go;
        });
    });
    _destroyListener = world.AddComponentDestroyListener([this](Component& c) {
        if (_tasks.empty()) return;
        StopWhere([&c](const RoutineTask& t) {
            const Component* host = t.host.Get();
            return !host || host == &c;
        });
    });
}

RoutineScheduler::~RoutineScheduler() {
    _shuttingDown = true;
    for (int id : _phaseHooks) _world.RemovePhaseHook(id);
    _world.RemoveDeactivationListener(_deactivationListener);
    _world.RemoveComponentDestroyListener(_destroyListener);
    // The world destroys its objects first, which stops their routines; this is what is left.
    while (!_tasks.empty()) {
        TaskPtr last = _tasks.back();
        Finish(*last);
    }
}

// ---- starting and stopping ----------------------------------------------------------------------

RoutineHandle RoutineScheduler::StartRoutine(Component& host, Routine routine) {
    if (!routine.valid()) {
        Log::Error("StartRoutine for " + Describe(host) + ": the routine is empty (moved from, or already started)");
        return {};
    }
    if (&host.world() != &_world) {
        Log::Error("StartRoutine for " + Describe(host) + ": the host belongs to another world");
        return {};
    }
    if (_shuttingDown) return {};
    if (!host.gameObject().activeInHierarchy()) {
        Log::Error("StartRoutine for " + Describe(host) + ": the object is inactive; the routine was not started");
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->scheduler = this;
    task->host.Reset(&host);
    Routine::Handle frame = routine.Release();
    frame.promise().task = task.get();
    task->top = frame;
    task->current = frame;
    task->index = _tasks.size();
    _tasks.push_back(task);
    RoutineHandle handle(task);
    Resume(*task);
    return handle;
}

void RoutineScheduler::StopRoutine(const RoutineHandle& handle) {
    if (auto task = handle._task.lock()) task->scheduler->Stop(*task);
}

void RoutineScheduler::StopAllRoutines(Component& host) {
    if (_tasks.empty()) return;
    StopWhere([&host](const RoutineTask& t) { return t.host.Get() == &host; });
}

std::size_t RoutineScheduler::routineCount(const Component& host) const {
    std::size_t n = 0;
    for (const auto& t : _tasks)
        if (t->host.Get() == &host) ++n;
    return n;
}

void RoutineScheduler::StopWhere(const std::function<bool(const RoutineTask&)>& match) {
    // Stopping runs destructors, which may start and stop routines: pick first, then stop.
    std::vector<TaskPtr> doomed;
    for (const auto& t : _tasks)
        if (match(*t)) doomed.push_back(t);
    for (const auto& t : doomed) Stop(*t);
}

void RoutineScheduler::Stop(RoutineTask& task) {
    if (task.finished) return;
    if (task.running) {
        task.stopRequested = true;  // its frames are on the stack; Resume ends it when it suspends
        return;
    }
    Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.finished) return;
    task.finished = true;
    // Out of the list before its frames go, so that destructors see the routine as ended.
    TaskPtr keep = std::move(_tasks[task.index]);
    if (task.index + 1 != _tasks.size()) {
        _tasks[task.index] = std::move(_tasks.back());
        _tasks[task.index]->index = task.index;
    }
    _tasks.pop_back();
    task.current = {};
    task.check = nullptr;
    task.checkArg = nullptr;
    // Destroying the outermost frame destroys the nested routines it awaits, innermost first.
    if (auto top = std::exchange(task.top, {})) top.destroy();
}

// ---- waiting and resuming -----------------------------------------------------------------------

void RoutineScheduler::Park(RoutineTask& task, RoutineWait wait, double seconds) {
    task.wait = wait;
    switch (wait) {
        case RoutineWait::ScaledSeconds:
            task.until = _scaledClock + seconds;
            Enqueue(task, FRAME_QUEUE);
            break;
        case RoutineWait::RealSeconds:
            task.until = _realClock + seconds;
            Enqueue(task, FRAME_QUEUE);
            break;
        case RoutineWait::EndOfFrame:
            Enqueue(task, END_OF_FRAME_QUEUE);
            break;
        case RoutineWait::FixedStep:
            Enqueue(task, FIXED_STEP_QUEUE);
            break;
        case RoutineWait::NextFrame:
        default:
            task.wait = RoutineWait::NextFrame;
            task.frame = _frame;
            Enqueue(task, FRAME_QUEUE);
            break;
    }
}

void RoutineScheduler::Park(RoutineTask& task, detail::RoutineCheck check, void* arg) {
    task.wait = RoutineWait::Condition;
    task.check = check;
    task.checkArg = arg;
    Enqueue(task, FRAME_QUEUE);
}

void RoutineScheduler::Enqueue(RoutineTask& task, Queue queue) {
    const TaskPtr& owner = _tasks[task.index];
    (_queueBusy[queue] ? _incoming[queue] : _queues[queue]).push_back(owner);
}

bool RoutineScheduler::Due(RoutineTask& task) {
    switch (task.wait) {
        case RoutineWait::ScaledSeconds: return _scaledClock + CLOCK_SLACK >= task.until;
        case RoutineWait::RealSeconds: return _realClock + CLOCK_SLACK >= task.until;
        case RoutineWait::NextFrame: return _frame > task.frame;
        case RoutineWait::Condition: {
            // The condition is the routine's own code: a stop it causes waits until it returns.
            task.running = true;
            bool due;
            try {
                due = task.check(task.checkArg);
            } catch (...) {
                task.checkError = std::current_exception();
                due = true;
            }
            task.running = false;
            if (task.stopRequested) {
                Finish(task);
                return false;
            }
            return due;
        }
        default: return true;  // end of frame, physics step: due whenever their phase runs
    }
}

void RoutineScheduler::RunQueue(Queue queue) {
    if (_queueBusy[queue] || _queues[queue].empty()) return;
    _queueBusy[queue] = true;
    auto& work = _running[queue];
    auto& waiting = _queues[queue];
    work.swap(waiting);
    // Routines that park on this queue meanwhile go to _incoming, behind those that were waiting:
    // the order in which they began to wait is kept.
    for (auto& entry : work) {
        RoutineTask& task = *entry;  // `entry` keeps it alive through anything the routine does
        if (task.finished) continue;
        const Component* host = task.host.Get();
        if (!host || !host->gameObject().activeInHierarchy()) {
            Stop(task);  // its host went without telling (during construction, say)
            continue;
        }
        if (!Due(task)) {
            if (!task.finished) waiting.push_back(std::move(entry));
            continue;
        }
        Resume(task);
    }
    work.clear();
    auto& incoming = _incoming[queue];
    waiting.insert(waiting.end(), std::make_move_iterator(incoming.begin()), std::make_move_iterator(incoming.end()));
    incoming.clear();
    _queueBusy[queue] = false;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.wait = RoutineWait::None;
    task.check = nullptr;
    task.checkArg = nullptr;
    task.running = true;
    task.current.resume();
    // An inner routine that ended now hands back to the routine awaiting it, and so on outwards.
    for (;;) {
        auto frame = Routine::Handle::from_address(task.current.address());
        if (!frame.done() || !frame.promise().continuation || task.stopRequested) break;
        task.current = frame.promise().continuation;
        task.current.resume();
    }
    task.running = false;
    auto top = Routine::Handle::from_address(task.top.address());
    if (top.done()) {
        if (std::exception_ptr error = top.promise().exception) Report(task, error);
        Finish(task);
    } else if (task.stopRequested) {
        Finish(task);
    }
}

void RoutineScheduler::Report(const RoutineTask& task, std::exception_ptr error) {
    if (const Component* host = task.host.Get()) {
        World::Guard(host, "routine", [&] { std::rethrow_exception(error); });
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a routine whose host is gone: ") + e.what());
    } catch (...) {
        Log::Error("Exception in a routine whose host is gone");
    }
}

// ---- shorthands ---------------------------------------------------------------------------------

RoutineHandle StartRoutine(Component& host, Routine routine) {
    return host.world().GetSystem<RoutineScheduler>().StartRoutine(host, std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) {
    if (auto task = handle._task.lock()) task->scheduler->StopRoutine(handle);
}

void StopAllRoutines(Component& host) {
    if (auto* scheduler = host.world().FindSystem<RoutineScheduler>()) scheduler->StopAllRoutines(host);
}

}  // namespace engine
