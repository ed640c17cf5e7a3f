// Routines waiting for operations that finish later (asset loads, HTTP answers).
#include <memory>
#include <string>
#include <vector>

#include "routine_fixture.hpp"

using namespace engine;
using namespace routine_test;

namespace {

// Stands for an asset load: its result arrives when the test says so.
class FakeLoad : public AsyncOperation {
public:
    int value = 0;
    // The value is stored before Finish, so whoever finds the operation done also finds its
    // result.
    void Succeed(int v) {
        value = v;
        Finish();
    }
    // A failed load leaves `value` at 0; only the error text tells what happened.
    void Fail(std::string error) { Finish(std::move(error)); }
};

// The shared pointer is a by-value parameter, so the suspended routine itself keeps the operation
// alive.
Routine AwaitLoad(Scene* s, std::shared_ptr<FakeLoad> load, std::vector<std::string>* out) {
    // The await hands back the operation, not its value. The routine therefore has to ask Failed()
    // itself, as a failed operation does not throw here.
    std::shared_ptr<FakeLoad> got = co_await load;
    Mark m = s->Here();
    out->push_back((got == load ? "same" : "other") + std::string(" ") +
                   (got->Failed() ? "failed: " + got->Error() : std::to_string(got->value)) + " @" +
                   std::to_string(m.step) + " " + m.phase);
}

TEST(RoutineOperation, ResumesInTheFirstRoutinesPhaseAfterTheOperationFinished) {
    struct Case {
        const char* name;
        const char* finishIn;  // a hook on step 4, or "between" steps 4 and 5
        bool fail;
        std::string expected;
    };
    // The routines phase comes after the physics steps and Update but before LateUpdate. A load
    // finished in LateUpdate of step 4 is thus noticed only in step 5.
    const Case cases[] = {
        {"finished in Update", "Update", false, "same 7 @4 Routines"},
        {"finished in a physics step", "FixedUpdate", false, "same 7 @4 Routines"},
        {"finished in LateUpdate", "LateUpdate", false, "same 7 @5 Routines"},
        {"finished between steps", "between", false, "same 7 @5 Routines"},
        {"failed in Update", "Update", true, "same failed: 404 @4 Routines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        auto load = std::make_shared<FakeLoad>();
        std::vector<std::string> out;
        scene.callback->call = [&](const char* hook, std::uint64_t step) {
            // The IsDone check keeps the load from being finished twice if a hook is called more
            // than once in step 4.
            if (step != 4 || std::string(hook) != c.finishIn || load->IsDone()) return;
            c.fail ? load->Fail("404") : load->Succeed(7);
        };
        // Two routines on the same operation both resume.
        scene.scheduler().StartRoutine(*scene.host, AwaitLoad(&scene, load, &out));
        scene.scheduler().StartRoutine(*scene.host, AwaitLoad(&scene, load, &out));
        scene.Steps(4);
        // Step 4 is complete at this point, so the next routines phase is that of step 5.
        if (std::string(c.finishIn) == "between") load->Succeed(7);
        scene.Steps(3);
        EXPECT_EQ(out, (std::vector<std::string>{c.expected, c.expected}));
    }
}

TEST_F(RoutineTest, AnOperationAlreadyDoneDoesNotWait) {
    auto load = std::make_shared<FakeLoad>();
    load->Succeed(3);
    std::vector<std::string> out;
    scheduler().StartRoutine(*host, AwaitLoad(this, load, &out));
    // The routine runs to its end inside StartRoutine, before the first step.
    EXPECT_EQ(out, (std::vector<std::string>{"same 3 @1 before"}));
}

TEST_F(RoutineTest, AnOperationThatOutlivesItsRoutine) {
    auto load = std::make_shared<FakeLoad>();
    std::vector<std::string> out;
    RoutineHandle h = scheduler().StartRoutine(*host, AwaitLoad(this, load, &out));
    Steps(2);
    scheduler().StopRoutine(h);
    // Stopping destroys the coroutine frame with both its parameter and the awaiter, which leaves
    // the test's pointer as the only owner. Finishing the load afterwards must find no one to
    // resume.
    EXPECT_EQ(load.use_count(), 1) << "the stopped routine let go of the operation";
    load->Succeed(1);
    Steps(2);
    EXPECT_TRUE(out.empty());
}

TEST_F(RoutineTest, WaitingForANullOperationIsAnError) {
    LogCapture log(LogLevel::Error);
    std::vector<std::string> out;
    RoutineHandle h = scheduler().StartRoutine(*host, AwaitLoad(this, nullptr, &out));
    // The error comes up when the wait begins, inside StartRoutine, so the line after the co_await
    // never runs and `out` stays empty.
    EXPECT_TRUE(h.finished());
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(log.Contains("null operation"));
    EXPECT_TRUE(log.Contains("Host.routine on 'Room/Door'"));
}

}  // namespace
