// Routines that await other routines, and routines that wait for one another's handles.
#include <stdexcept>
#include <string>
#include <vector>

#include "routine_fixture.hpp"

using namespace engine;
using namespace routine_test;

namespace {

using Trace = std::vector<std::string>;

// Gives entries such as "inner ends @2 Routines". Outside a step the phase reads "before" and the
// number is that of the coming step, hence "@1 before" at the start of a test.
std::string At(const Scene* s, const std::string& what) {
    Mark m = s->Here();
    return what + " @" + std::to_string(m.step) + " " + m.phase;
}

// With `frames` 0 the routine never suspends and ends inside the co_await that started it. `fail`
// throws after the waits, so "inner ends" is missing then, but the sentinel still notes "~inner".
Routine Inner(Scene* s, int frames, bool fail) {
    Sentinel local(&s->trace, "inner");
    s->trace.push_back(At(s, "inner begins"));
    for (int i = 0; i < frames; ++i) co_await WaitNextFrame();
    if (fail) throw std::runtime_error("inner failed");
    s->trace.push_back(At(s, "inner ends"));
}

Routine Slow(Scene* s, int frames) {
    for (int i = 0; i < frames; ++i) co_await WaitNextFrame();
    s->trace.push_back(At(s, "slow ends"));
}

Routine Outer(Scene* s, int innerFrames) {
    Sentinel local(&s->trace, "outer");
    s->trace.push_back(At(s, "outer begins"));
    // The inner Routine is a temporary of this statement, so its frame is gone before the next
    // line runs. This is why "~inner" always precedes "outer goes on".
    co_await Inner(s, innerFrames, false);
    s->trace.push_back(At(s, "outer goes on"));
    co_await WaitEndOfFrame();
    s->trace.push_back(At(s, "outer ends"));
}

TEST_F(RoutineTest, TheAwaitingRoutineResumesTheMomentTheInnerOneEnds) {
    RoutineHandle h = scheduler().StartRoutine(*host, Outer(this, 2));
    EXPECT_EQ(trace, (Trace{"outer begins @1 before", "inner begins @1 before"}));
    Steps(2);
    // The inner routine's two waits end in steps 1 and 2. The outer one goes on in that same
    // routines phase of step 2, early enough to catch the end of frame of the same step.
    EXPECT_EQ(trace, (Trace{"outer begins @1 before", "inner begins @1 before", "inner ends @2 Routines", "~inner",
                            "outer goes on @2 Routines", "outer ends @2 EndOfFrame", "~outer"}));
    EXPECT_TRUE(h.finished());
    EXPECT_EQ(scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, AnInnerRoutineThatNeverWaitsDoesNotDelayTheOuterOne) {
    RoutineHandle h = scheduler().StartRoutine(*host, Outer(this, 0));
    EXPECT_EQ(trace, (Trace{"outer begins @1 before", "inner begins @1 before", "inner ends @1 before", "~inner",
                            "outer goes on @1 before"}));
    // Everything up to "outer goes on" ran inside StartRoutine. The outer routine is now suspended
    // at its own end-of-frame wait.
    EXPECT_FALSE(h.finished());
}

// Many nested routines that end at once, one after another, hand control back without growing the
// stack (a deep stack would crash here).
TEST_F(RoutineTest, ManyInnerRoutinesInARowThatNeverWait) {
    auto leaf = [](int* n) -> Routine {
        ++*n;
        co_return;
    };
    auto loop = [](int* n, decltype(leaf)* make) -> Routine {
        // No leaf suspends, so all 200000 rounds run within StartRoutine. If each return to the
        // loop were a nested call, the stack would grow with every round.
        for (int i = 0; i < 200000; ++i) co_await (*make)(n);
        co_await WaitNextFrame();
        *n = -*n;
    };
    int n = 0;
    scheduler().StartRoutine(*host, loop(&n, &leaf));
    EXPECT_EQ(n, 200000);
    // The sign flips only after the wait, which shows that the loop is still scheduled normally
    // after so many immediate returns.
    Steps(1);
    EXPECT_EQ(n, -200000);
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheInnerOneFirst) {
    RoutineHandle h = scheduler().StartRoutine(*host, Outer(this, 5));
    // Two of the five inner waits are over, so both routines are suspended, the outer one on the
    // inner. The later Steps(5) would be enough to finish them if the stop had missed either.
    Steps(2);
    trace.clear();
    scheduler().StopRoutine(h);
    EXPECT_EQ(trace, (Trace{"~inner", "~outer"}));
    EXPECT_TRUE(h.finished());
    Steps(5);
    EXPECT_EQ(trace, (Trace{"~inner", "~outer"}));
}

TEST_F(RoutineTest, AnExceptionFromTheInnerRoutineComesOutOfTheAwait) {
    auto catching = [](Scene* s) -> Routine {
        try {
            // The inner routine throws on resuming in step 1, and the exception surfaces here in
            // the same phase. Being caught, it never reaches the scheduler, so the log stays
            // empty.
            co_await Inner(s, 1, true);
        } catch (const std::exception& e) {
            s->trace.push_back(At(s, std::string("caught ") + e.what()));
        }
        co_await WaitNextFrame();
        s->trace.push_back(At(s, "outer ends"));
    };
    auto careless = [](Scene* s) -> Routine {
        Sentinel local(&s->trace, "careless");
        // Nothing catches the exception here, so it unwinds both routines, the inner one first,
        // and ends the one that was started.
        co_await Inner(s, 1, true);
        s->trace.push_back("never");
    };
    LogCapture log(LogLevel::Error);
    scheduler().StartRoutine(*host, catching(this));
    Steps(2);
    EXPECT_EQ(trace, (Trace{"inner begins @1 before", "~inner", "caught inner failed @1 Routines",
                            "outer ends @2 Routines"}));
    EXPECT_TRUE(log.Lines().empty());

    trace.clear();
    RoutineHandle h = scheduler().StartRoutine(*host, careless(this));
    Steps(1);
    // Two steps were run above, so a start made now is noted as "@3 before".
    EXPECT_EQ(trace, (Trace{"inner begins @3 before", "~inner", "~careless"}));
    EXPECT_TRUE(h.finished());
    ASSERT_EQ(log.Count("inner failed"), 1u) << "logged once, by the routine that was started";
    EXPECT_TRUE(log.Contains("Host.routine on 'Room/Door'"));
}

TEST_F(RoutineTest, AwaitingTheHandleOfAnotherRoutine) {
    // The handle is copied into the coroutine frame, so the waiter does not depend on the caller's
    // variable. An empty handle counts as finished and the co_await goes straight through.
    auto waiter = [](Scene* s, RoutineHandle other) -> Routine {
        co_await other;
        s->trace.push_back(At(s, "other is done"));
    };
    RoutineHandle slow = scheduler().StartRoutine(*host, Slow(this, 3));
    scheduler().StartRoutine(*host, waiter(this, slow));
    scheduler().StartRoutine(*host, waiter(this, RoutineHandle{}));
    EXPECT_EQ(trace, (Trace{"other is done @1 before"})) << "an empty handle reads as finished";
    Steps(4);
    // Like any condition, asked in the order the routines began to wait: in step 3 the waiter is asked
    // before "slow" (which began its latest wait later) ends, so it sees the end in step 4.
    EXPECT_EQ(trace, (Trace{"other is done @1 before", "slow ends @3 Routines", "other is done @4 Routines"}));
}

}  // namespace
