// Routines: behaviour that runs across frames, written as a C++ coroutine that returns Routine.
//
//   Routine Door::Open() {
//       co_await WaitSeconds(0.25f);
//       co_await Slide();                 // another Routine, nested
//       auto clip = co_await assets.LoadAsync("creak");
//   }
//   StartRoutine(*this, Open());           // runs now, up to its first wait
//
// A Routine does nothing until it is started on a host component (RoutineScheduler::StartRoutine or
// the StartRoutine helper); it then runs at once, synchronously, up to its first suspension, and later
// resumes as described in routine_waits.hpp. It lives as long as its host allows: it is stopped (its
// frame destroyed, the locals' destructors run) when the host object is deactivated or destroyed, or
// the host component is destroyed. Disabling the host component does not stop it.
//
// co_await on another Routine runs that one at once, nested, in the same frame and phase; the awaiting
// routine resumes the moment the inner one ends. An exception the inner one does not catch comes out
// of the co_await in the awaiting routine. Stopping the outer routine stops the inner one too (inner
// locals are destroyed first). An exception that escapes a started routine is logged with the host's
// type and object path and ends that routine.
//
// Coroutine lambdas: captures live in the lambda object, not in the coroutine frame, so a capturing
// lambda must outlive its routine. Pass what a routine needs as parameters (they are copied into the
// frame) or write it as a member function of the host.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/async_operation.hpp"
#include "engine/routine/routine_handle.hpp"
#include "engine/routine/routine_task.hpp"
#include "engine/routine/routine_waits.hpp"

namespace engine {

namespace detail {
struct NestedWait;

struct HandleFinished {
    RoutineHandle handle;
    bool operator()() const { return handle.finished(); }
};
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // False for a default-constructed or moved-from Routine, and once it has been started or awaited.
    bool valid() const { return static_cast<bool>(_handle); }

private:
    friend class RoutineScheduler;
    friend struct detail::NestedWait;
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() { return std::exchange(_handle, {}); }
    void Reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    Handle _handle;
};

struct Routine::promise_type {
    detail::RoutineTask* task = nullptr;     // set when started, or when awaited by a started routine
    std::coroutine_handle<> continuation;    // the routine awaiting this one, if nested
    std::exception_ptr exception;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Ended routines stay suspended at their end; whoever resumed them takes it from there.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    // Only the waits above may be awaited: anything else could resume the routine behind the
    // scheduler's back.
    template <class A>
        requires detail::RoutineAwaitable<std::remove_cvref_t<A>>
    std::remove_cvref_t<A> await_transform(A&& wait) {
        return std::forward<A>(wait);
    }
    detail::NestedWait await_transform(Routine&& inner) noexcept;
    template <class T>
        requires std::derived_from<T, AsyncOperation>
    detail::OperationWait<T> await_transform(std::shared_ptr<T> operation) noexcept {
        return {std::move(operation)};
    }
    auto await_transform(const RoutineHandle& other) { return WaitUntil(detail::HandleFinished{other}); }
};

namespace detail {
// The inner routine runs from inside await_suspend, as a plain call. If it ends without waiting the
// awaiting routine goes straight on (await_suspend returns false), so a loop over routines that never
// wait does not deepen the stack. If it waits, both stay suspended and the scheduler, on seeing the
// inner one end later, resumes the awaiting one.
struct NestedWait {
    Routine inner;

    bool await_ready() const noexcept { return !inner._handle; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> outer) {
        auto& promise = inner._handle.promise();
        RoutineTask* task = outer.promise().task;
        promise.task = task;
        promise.continuation = outer;
        task->current = inner._handle;
        inner._handle.resume();
        if (!inner._handle.done()) return true;
        task->current = outer;
        return false;
    }
    void await_resume() {
        if (!inner._handle) throw std::invalid_argument("a routine awaited an empty Routine");
        if (auto error = inner._handle.promise().exception) std::rethrow_exception(error);
    }
};
}  // namespace detail

inline detail::NestedWait Routine::promise_type::await_transform(Routine&& inner) noexcept {
    return {std::move(inner)};
}

}  // namespace engine
