// What a Routine can wait for, and when in the frame it resumes.
//
// A "frame" is one World::Step. A wait that begins between two Steps counts as begun at the end of
// the frame before. Every routine resumes on the main thread, inside Step, in one of three phases:
//
//   co_await WaitSeconds(s)      FramePhase::Routines of the first frame at which the scaled clock
//                                (the sum of the frames' deltaTime) has moved on by at least s since
//                                the frame the wait began in. With 1/60 s frames a wait begun in
//                                frame F resumes in frame F + ceil(60 s). s <= 0 resumes in the next
//                                Routines phase to run (this frame's if the wait began before it, in
//                                Update say). A paused clock (timeScale 0) holds the wait.
//   co_await WaitRealSeconds(s)  The same on the unscaled clock.
//   co_await WaitNextFrame()     FramePhase::Routines of the next frame.
//   co_await WaitEndOfFrame()    FramePhase::EndOfFrame of this frame (after LateUpdate); of the next
//                                frame if the wait begins in that phase or after it.
//   co_await WaitFixedStep()     The next FramePhase::FixedStep to run, after the physics step
//                                (frames without a physics step are passed over).
//   co_await WaitUntil(pred)     Goes on at once if pred() already holds; otherwise pred is asked in
//   co_await WaitWhile(pred)     every Routines phase and the routine resumes in the first one where
//                                it holds (WaitWhile: where it no longer holds). An exception thrown
//                                by pred is rethrown inside the routine, at the co_await.
//   co_await Other()             Runs that Routine at once, nested (see routine.hpp).
//   co_await operation           A std::shared_ptr<T>, T derived from AsyncOperation: goes on at once
//                                when it is already done; otherwise resumes in the first Routines
//                                phase after it finished (this frame's when it finishes during input,
//                                the physics steps or Update; the next frame's when it finishes
//                                later). The co_await yields the same pointer back.
//   co_await handle              A RoutineHandle: until that routine has finished, like WaitUntil.
//
// Routines due in the same phase resume in the order they began to wait; a condition is asked in that
// order too, so it may see a change made later in the same pass only in the next frame.
//
// Waiting costs no allocation per frame: the awaiter lives in the coroutine frame.
//
// GCC 12: give a predicate that captures objects with destructors (a Weak handle, a shared_ptr) a
// name before awaiting it (auto gone = [w] { ... }; co_await WaitUntil(gone);). Written as a
// temporary lambda inside the co_await, GCC 12 may destroy its captures twice (a compiler fault
// that the sanitizer run caught).
#pragma once

#include <cmath>
#include <concepts>
#include <coroutine>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/async_operation.hpp"
#include "engine/routine/routine_task.hpp"

namespace engine {

namespace detail {

// The awaitables below carry this tag; Routine accepts only them (plus routines, handles, operations).
template <class A>
concept RoutineAwaitable = requires { typename A::IsRoutineWait; };

struct SecondsWait {
    using IsRoutineWait = void;
    float seconds;
    RoutineWait clock;

    bool await_ready() const {
        if (std::isnan(seconds)) throw std::invalid_argument("a routine waited for NaN seconds");
        return false;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        ParkRoutine(*h.promise().task, clock, seconds);
    }
    void await_resume() const noexcept {}
};

struct PhaseWait {
    using IsRoutineWait = void;
    RoutineWait phase;

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        ParkRoutine(*h.promise().task, phase);
    }
    void await_resume() const noexcept {}
};

template <class F, bool UNTIL>
struct ConditionWait {
    using IsRoutineWait = void;
    F predicate;
    RoutineTask* task = nullptr;

    bool Holds() { return static_cast<bool>(predicate()) == UNTIL; }
    static bool Check(void* self) { return static_cast<ConditionWait*>(self)->Holds(); }

    bool await_ready() { return Holds(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        task = h.promise().task;
        ParkRoutine(*task, &Check, this);
    }
    void await_resume() {
        if (task) RethrowCheckError(*task);
    }
};

template <class T>
struct OperationWait {
    std::shared_ptr<T> operation;

    static bool Check(void* op) { return static_cast<const AsyncOperation*>(op)->IsDone(); }

    bool await_ready() const {
        if (!operation) throw std::invalid_argument("a routine waited for a null operation");
        return operation->IsDone();
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        AsyncOperation* op = operation.get();
        ParkRoutine(*h.promise().task, &Check, op);
    }
    std::shared_ptr<T> await_resume() { return std::move(operation); }
};

}  // namespace detail

[[nodiscard]] inline detail::SecondsWait WaitSeconds(float seconds) {
    return {seconds, detail::RoutineWait::ScaledSeconds};
}
[[nodiscard]] inline detail::SecondsWait WaitRealSeconds(float seconds) {
    return {seconds, detail::RoutineWait::RealSeconds};
}
[[nodiscard]] inline detail::PhaseWait WaitNextFrame() { return {detail::RoutineWait::NextFrame}; }
[[nodiscard]] inline detail::PhaseWait WaitEndOfFrame() { return {detail::RoutineWait::EndOfFrame}; }
[[nodiscard]] inline detail::PhaseWait WaitFixedStep() { return {detail::RoutineWait::FixedStep}; }

template <class F>
    requires std::predicate<std::decay_t<F>&>
[[nodiscard]] detail::ConditionWait<std::decay_t<F>, true> WaitUntil(F&& predicate) {
    return {std::forward<F>(predicate)};
}
template <class F>
    requires std::predicate<std::decay_t<F>&>
[[nodiscard]] detail::ConditionWait<std::decay_t<F>, false> WaitWhile(F&& predicate) {
    return {std::forward<F>(predicate)};
}

}  // namespace engine
