// A handle to a started routine. It never dangles: it reads as finished once the routine is gone.
#pragma once

#include <memory>
#include <utility>

#include "engine/routine/routine_task.hpp"

namespace engine {

class RoutineHandle;
void StopRoutine(const RoutineHandle& handle);

class RoutineHandle {
public:
    RoutineHandle() = default;

    // True for an empty handle, and once the routine has ended, was stopped, or its world is gone.
    bool finished() const {
        auto task = _task.lock();
        return !task || task->finished;
    }
    // The component that hosts the routine; nullptr once it has finished.
    Component* host() const {
        auto task = _task.lock();
        return task && !task->finished ? task->host.Get() : nullptr;
    }

private:
    friend class RoutineScheduler;
    friend void StopRoutine(const RoutineHandle& handle);
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : _task(std::move(task)) {}

    std::weak_ptr<detail::RoutineTask> _task;
};

}  // namespace engine
