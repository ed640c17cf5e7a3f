// When each wait resumes, in frames of the headless 1/60 s step and in parts of the frame.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "routine_fixture.hpp"

using namespace engine;
using namespace routine_test;

namespace {

enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep };

// `seconds` matters only to the two timed kinds; the others ignore it. Timed awaits this as an
// inner routine, which costs no extra frame because the outer one resumes the moment it ends.
Routine WaitOnce(Kind kind, float seconds) {
    switch (kind) {
        case Kind::NextFrame: co_await WaitNextFrame(); break;
        case Kind::Seconds: co_await WaitSeconds(seconds); break;
        case Kind::RealSeconds: co_await WaitRealSeconds(seconds); break;
        case Kind::EndOfFrame: co_await WaitEndOfFrame(); break;
        case Kind::FixedStep: co_await WaitFixedStep(); break;
    }
}

// Notes where it is, runs `prelude` (to begin the wait in a chosen phase), notes again, waits, notes.
Routine Timed(Scene* scene, std::vector<Mark>* marks, std::optional<Kind> prelude, Kind kind, float seconds) {
    // The prelude moves the routine into another phase before the measured wait begins. For
    // example, a 0 s wait begun in Update brings it into the routines phase of the same frame.
    if (prelude) {
        co_await WaitOnce(*prelude, 0);
    }
    marks->push_back(scene->Here());
    co_await WaitOnce(kind, seconds);
    marks->push_back(scene->Here());
}

// One wait begun before the first step, with the step and phase in which it has to end.
struct FromOutside {
    const char* name;
    Kind kind;
    float seconds;
    float timeScale;
    Mark resumed;  // step 0: not within 400 steps
};

TEST(RoutineTiming, WaitsBegunBetweenSteps) {
    // Steps are counted from 1, so a wait of n frames ends in step n: 0.1 s is 6 frames, and 0.02
    // s is 1.2 frames, rounded up to step 2. At half speed each frame adds only 1/120 s of scaled
    // time, so 1 s takes 120 steps, while real-time waits ignore the scale.
    const FromOutside cases[] = {
        {"next frame", Kind::NextFrame, 0, 1, {1, "Routines"}},
        {"0 s", Kind::Seconds, 0, 1, {1, "Routines"}},
        {"-1 s", Kind::Seconds, -1, 1, {1, "Routines"}},
        {"one frame's worth", Kind::Seconds, FRAME, 1, {1, "Routines"}},
        {"0.02 s", Kind::Seconds, 0.02f, 1, {2, "Routines"}},
        {"0.1 s", Kind::Seconds, 0.1f, 1, {6, "Routines"}},
        {"0.5 s", Kind::Seconds, 0.5f, 1, {30, "Routines"}},
        {"1 s", Kind::Seconds, 1, 1, {60, "Routines"}},
        {"2.5 s", Kind::Seconds, 2.5f, 1, {150, "Routines"}},
        {"1 s at half speed", Kind::Seconds, 1, 0.5f, {120, "Routines"}},
        {"1 s paused", Kind::Seconds, 1, 0, {0, ""}},
        {"real 1 s", Kind::RealSeconds, 1, 1, {60, "Routines"}},
        {"real 1 s at half speed", Kind::RealSeconds, 1, 0.5f, {60, "Routines"}},
        {"real 0.5 s paused", Kind::RealSeconds, 0.5f, 0, {30, "Routines"}},
        {"end of frame", Kind::EndOfFrame, 0, 1, {1, "EndOfFrame"}},
        // 0.02 s physics steps: the first falls in the second 1/60 s frame.
        {"physics step", Kind::FixedStep, 0, 1, {2, "FixedStep"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // The scale is set before the routine starts, so the whole wait runs at that speed.
        scene.world.time().timeScale = c.timeScale;
        std::vector<Mark> marks;
        scene.scheduler().StartRoutine(*scene.host, Timed(&scene, &marks, std::nullopt, c.kind, c.seconds));
        // Without a prelude the routine gets to its wait inside StartRoutine, so exactly one mark
        // must exist before any step is taken.
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0], (Mark{1, "before"}));
        // The limit of 400 steps is well above the longest expected wait, 150, and it lets the
        // paused case come to an end, as its wait never does.
        for (int i = 0; i < 400 && marks.size() < 2; ++i) scene.Steps(1);
        if (c.resumed.step == 0) {
            EXPECT_EQ(marks.size(), 1u) << "resumed at " << marks.back();
        } else {
            ASSERT_EQ(marks.size(), 2u);
            EXPECT_EQ(marks[1], c.resumed);
        }
    }
}

// Where in the frame the measured wait begins. The first three are hooks that start the routine
// directly; the last three are reached by a prelude wait.
enum class Begin { Update, LateUpdate, FixedUpdate, RoutinesPhase, EndOfFramePhase, FixedStepPhase };

// `step` is the frame in which the routine is started. `began` is checked as well, so a prelude
// that ended in the wrong phase is not mistaken for a fault of the measured wait.
struct InsideAFrame {
    const char* name;
    Begin begin;
    std::uint64_t step;
    Kind kind;
    float seconds;
    Mark began;
    Mark resumed;
};

// The expected marks follow from the order within a frame: FixedUpdate, physics-step waits,
// Update, routines, LateUpdate, end of frame. A wait for a phase still ahead ends in the same
// step; one begun in or after its phase ends at the next occurrence. Frame 7 holds no physics
// step, so a physics-step wait begun in step 6's Update lasts until step 8.
TEST(RoutineTiming, WaitsBegunInsideAFrame) {
    // Physics steps (0.02 s) fall in steps 2-6, 8-12, ... of 1/60 s frames.
    const InsideAFrame cases[] = {
        {"Update: next frame", Begin::Update, 3, Kind::NextFrame, 0, {3, "Update"}, {4, "Routines"}},
        {"Update: 0 s", Begin::Update, 3, Kind::Seconds, 0, {3, "Update"}, {3, "Routines"}},
        {"Update: 1 s", Begin::Update, 3, Kind::Seconds, 1, {3, "Update"}, {63, "Routines"}},
        {"Update: end of frame", Begin::Update, 3, Kind::EndOfFrame, 0, {3, "Update"}, {3, "EndOfFrame"}},
        {"Update: physics step", Begin::Update, 3, Kind::FixedStep, 0, {3, "Update"}, {4, "FixedStep"}},
        {"Update: physics step past a frame without one", Begin::Update, 6, Kind::FixedStep, 0, {6, "Update"},
         {8, "FixedStep"}},
        {"LateUpdate: 0 s", Begin::LateUpdate, 3, Kind::Seconds, 0, {3, "LateUpdate"}, {4, "Routines"}},
        {"LateUpdate: next frame", Begin::LateUpdate, 3, Kind::NextFrame, 0, {3, "LateUpdate"}, {4, "Routines"}},
        {"LateUpdate: end of frame", Begin::LateUpdate, 3, Kind::EndOfFrame, 0, {3, "LateUpdate"},
         {3, "EndOfFrame"}},
        {"FixedUpdate: physics step", Begin::FixedUpdate, 3, Kind::FixedStep, 0, {3, "FixedUpdate"},
         {3, "FixedStep"}},
        {"FixedUpdate: 0 s", Begin::FixedUpdate, 3, Kind::Seconds, 0, {3, "FixedUpdate"}, {3, "Routines"}},
        {"routines phase: 0 s", Begin::RoutinesPhase, 3, Kind::Seconds, 0, {3, "Routines"}, {4, "Routines"}},
        {"routines phase: next frame", Begin::RoutinesPhase, 3, Kind::NextFrame, 0, {3, "Routines"},
         {4, "Routines"}},
        {"routines phase: 0.1 s", Begin::RoutinesPhase, 3, Kind::Seconds, 0.1f, {3, "Routines"}, {9, "Routines"}},
        {"routines phase: end of frame", Begin::RoutinesPhase, 3, Kind::EndOfFrame, 0, {3, "Routines"},
         {3, "EndOfFrame"}},
        {"end of frame: end of frame", Begin::EndOfFramePhase, 3, Kind::EndOfFrame, 0, {3, "EndOfFrame"},
         {4, "EndOfFrame"}},
        {"end of frame: next frame", Begin::EndOfFramePhase, 3, Kind::NextFrame, 0, {3, "EndOfFrame"},
         {4, "Routines"}},
        {"physics step: physics step", Begin::FixedStepPhase, 3, Kind::FixedStep, 0, {3, "FixedStep"},
         {4, "FixedStep"}},
        {"physics step: end of frame", Begin::FixedStepPhase, 3, Kind::EndOfFrame, 0, {3, "FixedStep"},
         {3, "EndOfFrame"}},
        {"physics step: 0 s", Begin::FixedStepPhase, 3, Kind::Seconds, 0, {3, "FixedStep"}, {3, "Routines"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        std::vector<Mark> marks;
        const char* hook = "Update";  // also where the routines and end-of-frame preludes begin
        if (c.begin == Begin::LateUpdate) hook = "LateUpdate";
        // A physics-step wait begun in FixedUpdate ends in that same physics step, so both of
        // these cases start from this hook.
        if (c.begin == Begin::FixedUpdate || c.begin == Begin::FixedStepPhase) hook = "FixedUpdate";
        std::optional<Kind> prelude;
        if (c.begin == Begin::RoutinesPhase) prelude = Kind::Seconds;  // 0 s from Update: this frame's routines
        if (c.begin == Begin::EndOfFramePhase) prelude = Kind::EndOfFrame;
        if (c.begin == Begin::FixedStepPhase) prelude = Kind::FixedStep;  // from FixedUpdate: this step
        // Ensures a single start even if the hook is called several times in the chosen step, as
        // FixedUpdate is when a frame holds more than one physics step.
        bool started = false;
        scene.callback->call = [&](const char* h, std::uint64_t step) {
            if (started || step != c.step || std::string(h) != hook) return;
            started = true;
            scene.scheduler().StartRoutine(*scene.host, Timed(&scene, &marks, prelude, c.kind, c.seconds));
        };
        // The longest case ends in step 63, so 100 steps are enough, and a wait that never ends
        // fails the size check below instead of hanging the test.
        for (int i = 0; i < 100 && marks.size() < 2; ++i) scene.Steps(1);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0], c.began);
        EXPECT_EQ(marks[1], c.resumed);
    }
}

// A long session must not push a wait onto a later frame: float seconds since start lose the
// precision a 1/60 s frame needs after a few minutes.
TEST_F(RoutineTest, WaitsKeepTheirFrameCountAfterAnHour) {
    // 216000 steps of 1/60 s make one hour of game time.
    Steps(60 * 60 * 60);
    std::vector<std::uint64_t> resumed;
    auto every = [](RoutineTest* t, std::vector<std::uint64_t>* out, float s) -> Routine {
        // Each wait begins where the one before it ended, so being late by a single frame would
        // shift all the later entries too.
        for (int i = 0; i < 4; ++i) {
            co_await WaitSeconds(s);
            out->push_back(t->Here().step);
        }
    };
    // The routine starts between steps, so its first 0.5 s covers steps done + 1 to done + 30. The
    // next wait begins in the routines phase of done + 30 and ends in done + 60.
    const std::uint64_t done = world.time().frameCount;  // steps taken so far
    scheduler().StartRoutine(*host, every(this, &resumed, 0.5f));
    Steps(120);
    EXPECT_EQ(resumed, (std::vector<std::uint64_t>{done + 30, done + 60, done + 90, done + 120}));
}

// Physics-step waits resume once per physics step, inside it, however many a frame holds.
TEST_F(RoutineTest, FixedStepWaitsFollowThePhysicsSteps) {
    // Each list holds one counter per frame, and back() is the current one. Both begin with a zero
    // so that the first frame has a slot to count in.
    std::vector<int> fixedUpdates(1, 0), resumes(1, 0);
    bool allInside = true;
    callback->call = [&](const char* h, std::uint64_t) {
        if (std::string(h) == "FixedUpdate") ++fixedUpdates.back();
    };
    auto loop = [](World* w, std::vector<int>* out, bool* inside) -> Routine {
        // The loop waits again from inside a physics step, and that new wait must be served by the
        // next physics step, even when it falls in the same frame.
        for (;;) {
            co_await WaitFixedStep();
            ++out->back();
            *inside = *inside && w->time().inFixedStep;
        }
    };
    scheduler().StartRoutine(*host, loop(&world, &resumes, &allInside));
    // The frame lengths mix normal, very short, zero and long ones, so that a frame may hold no
    // physics step, one or several. The two lists are compared with each other, so the test does
    // not depend on how a long frame is divided.
    for (float dt : {FRAME, FRAME, FRAME, 0.05f, 0.05f, 0.001f, 0.1f, FRAME, 0.0f, 0.3f}) {
        world.Step(dt);
        // A new slot is opened in both lists after each frame. The last one stays zero in both and
        // so does not affect the comparison.
        fixedUpdates.push_back(0);
        resumes.push_back(0);
    }
    EXPECT_EQ(resumes, fixedUpdates);
    EXPECT_TRUE(allInside);
    EXPECT_GT(std::count(resumes.begin(), resumes.end(), 2), 0) << "some frames hold two physics steps";
}

// Conditions are asked in the routines phase: a change made in Update is seen that frame, one made
// in LateUpdate the next. A condition that already holds does not wait at all.
TEST_F(RoutineTest, ConditionWaits) {
    // `until` picks WaitUntil or WaitWhile and is also the flag value that ends the wait, so one
    // field drives both variants.
    struct Case {
        const char* name;
        bool until;
        const char* changeIn;
        Mark resumed;
    };
    const Case cases[] = {
        {"until, set in Update", true, "Update", {4, "Routines"}},
        {"until, set in LateUpdate", true, "LateUpdate", {5, "Routines"}},
        {"while, cleared in Update", false, "Update", {4, "Routines"}},
        {"while, cleared in LateUpdate", false, "LateUpdate", {5, "Routines"}},
    };
    auto waitFor = [](Scene* s, bool until, const bool* flag, std::vector<Mark>* marks) -> Routine {
        if (until)
            co_await WaitUntil([flag] { return *flag; });
        else
            co_await WaitWhile([flag] { return *flag; });
        marks->push_back(s->Here());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // The flag starts at the value that keeps the routine waiting: false for "until", true for
        // "while". The hook in step 4 flips it.
        bool flag = !c.until;
        std::vector<Mark> marks;
        scene.callback->call = [&](const char* h, std::uint64_t step) {
            if (step == 4 && std::string(h) == c.changeIn) flag = c.until;
        };
        scene.scheduler().StartRoutine(*scene.host, waitFor(&scene, c.until, &flag, &marks));
        scene.Steps(10);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0], c.resumed);

        // Already true: no wait, even inside a loop.
        std::vector<Mark> again;
        // The flag still has its final value here, so the second routine passes its condition at
        // once and is done before StartRoutine returns. Its mark is therefore "before", not a
        // phase.
        scene.scheduler().StartRoutine(*scene.host, waitFor(&scene, c.until, &flag, &again));
        ASSERT_EQ(again.size(), 1u);
        EXPECT_EQ(again[0].phase, "before");
    }
}

// The condition is called by the scheduler, yet its exception has to surface at the co_await,
// where the routine can catch it like any other.
TEST_F(RoutineTest, AConditionThatThrowsThrowsInsideTheRoutine) {
    int asks = 0;
    std::string caught;
    auto body = [](int* n, std::string* out) -> Routine {
        try {
            co_await WaitUntil([n] {
                // The calls come at the start of the wait, in step 1 and in step 2, so the third
                // one, which throws, belongs to step 2.
                if (++*n == 3) throw std::runtime_error("sensor unplugged");
                return false;
            });
        } catch (const std::exception& e) {
            *out = e.what();
        }
        // A further wait after the catch shows that the routine is still scheduled as usual. It
        // resumes in step 3 and adds " / went on".
        co_await WaitNextFrame();
        *out += " / went on";
    };
    LogCapture log(LogLevel::Error);
    scheduler().StartRoutine(*host, body(&asks, &caught));
    EXPECT_EQ(asks, 1) << "asked once when the wait begins";
    Steps(2);
    EXPECT_EQ(asks, 3);
    EXPECT_EQ(caught, "sensor unplugged");
    Steps(1);
    EXPECT_EQ(caught, "sensor unplugged / went on");
    // The routine dealt with the exception itself, so the scheduler has nothing to report.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
