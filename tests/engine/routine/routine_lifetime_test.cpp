// How routines end: with their host, by hand, by an exception; and starting and stopping them from
// inside other routines.
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "routine_fixture.hpp"

using namespace engine;
using namespace routine_test;

namespace {

using Trace = std::vector<std::string>;

// Ticks once a frame until stopped; its local notes when it is destroyed and whether the host
// was still there.
Routine Ticker(Scene* s, std::string name, Component* host) {
    // Lives in the coroutine's frame, so its destructor runs when the frame is destroyed, however
    // the routine was ended.
    struct Local {
        Scene* s;
        std::string name;
        // A weak reference lets the destructor ask whether the host still exists without keeping
        // it alive or touching a dead object.
        Weak<Component> host;
        ~Local() { s->trace.push_back("~" + name + (host ? " (host alive)" : " (host gone)")); }
    } local{s, name, Weak<Component>(host)};
    // The loop has no exit, so a Ticker ends only when something stops it.
    for (;;) {
        // Waiting comes before the first note, so starting a Ticker leaves the trace untouched and
        // its first tick falls in step 1.
        co_await WaitNextFrame();
        s->trace.push_back(name + " tick " + std::to_string(s->Here().step));
    }
}

// A second component type for the same object, which lets tests tell a component's end from its
// object's. It writes nothing to the trace when destroyed.
struct Other : Component {
    std::string_view TypeName() const override { return "Other"; }
};

// "mine" is hosted by the Host on the door, "theirs" by another component of the door. Both tick in
// step 1; in step 2's Update the host is ended one way or another.
TEST(RoutineLifetime, ARoutineStopsWithItsHost) {
    // An empty `during` marks an end that is deferred: nothing happens inside the call, and the
    // routines get one more tick in that step.
    struct Case {
        const char* name;
        std::function<void(Scene&)> end;
        Trace during;  // while `end` runs
        Trace after;   // by the end of step 3
    };
    // Destroy takes effect after the routines phase of step 2, hence the second ticks. Both
    // routines are then stopped before the host's OnDestroy, so their locals still find the host
    // alive.
    const Trace deferredObject{"mine tick 2", "theirs tick 2", "~mine (host alive)", "~theirs (host alive)",
                               "host OnDestroy"};
    // Deactivation stops the routines inside the SetActive call itself. No OnDestroy follows
    // because the component still exists.
    const Trace deactivated{"~mine (host alive)", "~theirs (host alive)"};
    // The last two rows end the Host component alone, so "theirs" keeps ticking on the door.
    // Destroyed at once, "mine" misses its tick in step 2; destroyed the deferred way, it still
    // gets it.
    const Case cases[] = {
        {"object destroyed", [](Scene& s) { s.world.Destroy(&s.door); }, {}, deferredObject},
        {"parent destroyed", [](Scene& s) { s.world.Destroy(&s.room); }, {}, deferredObject},
        {"object destroyed at once", [](Scene& s) { s.world.DestroyImmediate(&s.door); },
         {"~mine (host alive)", "~theirs (host alive)", "host OnDestroy"},
         {"~mine (host alive)", "~theirs (host alive)", "host OnDestroy"}},
        {"object deactivated", [](Scene& s) { s.door.SetActive(false); }, deactivated, deactivated},
        {"parent deactivated", [](Scene& s) { s.room.SetActive(false); }, deactivated, deactivated},
        {"component destroyed", [](Scene& s) { s.world.Destroy(s.host); }, {},
         {"mine tick 2", "theirs tick 2", "~mine (host alive)", "host OnDestroy", "theirs tick 3"}},
        {"component destroyed at once", [](Scene& s) { s.world.DestroyImmediate(s.host); },
         {"~mine (host alive)", "host OnDestroy"},
         {"~mine (host alive)", "host OnDestroy", "theirs tick 2", "theirs tick 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        Other& other = s.door.AddComponent<Other>();
        RoutineHandle mine = s.scheduler().StartRoutine(*s.host, Ticker(&s, "mine", s.host));
        RoutineHandle theirs = s.scheduler().StartRoutine(other, Ticker(&s, "theirs", &other));
        s.Steps(1);
        EXPECT_EQ(s.trace, (Trace{"mine tick 1", "theirs tick 1"}));
        // Leaves in the trace what happens from step 2 on, which is what the table lists.
        s.trace.clear();
        bool ended = false;
        // Called from FixedUpdate, Update and LateUpdate alike, so the guard picks Update of step
        // 2 and `ended` lets it through once. The callback sits on an object of its own and
        // therefore survives the door's destruction.
        s.callback->call = [&](const char* hook, std::uint64_t step) {
            if (ended || step != 2 || std::string(hook) != "Update") return;
            ended = true;
            c.end(s);
            EXPECT_EQ(s.trace, c.during);
            // Each row with a non-empty `during` includes "~mine", so the handle must already be
            // finished there; in the deferred rows it must not be.
            EXPECT_EQ(mine.finished(), !c.during.empty());
        };
        // Runs steps 2 and 3.
        s.Steps(2);
        // Without this, a callback that never fired would skip the checks inside it unnoticed.
        ASSERT_TRUE(ended);
        EXPECT_EQ(s.trace, c.after);
        EXPECT_TRUE(mine.finished());
        // A finished handle gives no host, even in the deactivated rows where the component is
        // still there.
        EXPECT_EQ(mine.host(), nullptr);
        // The last expected entry tells whether the neighbour's routine outlives the change, which
        // saves a field in the table.
        const bool theirsRuns = c.after.back() == "theirs tick 3";
        EXPECT_EQ(theirs.finished(), !theirsRuns);
        EXPECT_EQ(s.scheduler().routineCount(), theirsRuns ? 1u : 0u);
    }
}

// Enabling concerns the component's own callbacks; routines follow the active state of the object,
// so the ticks run through steps 2 and 3 without a gap.
TEST_F(RoutineTest, DisablingTheHostDoesNotStopItsRoutines) {
    scheduler().StartRoutine(*host, Ticker(this, "t", host));
    Steps(1);
    host->SetEnabled(false);
    Steps(2);
    host->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(trace, (Trace{"t tick 1", "t tick 2", "t tick 3", "t tick 4"}));
}

TEST_F(RoutineTest, ReactivatingTheHostDoesNotRestartItsRoutines) {
    RoutineHandle h = scheduler().StartRoutine(*host, Ticker(this, "t", host));
    Steps(1);
    // Off and on again between two steps, with no frame in between: the routine is already
    // destroyed by the first call, and the second brings nothing back.
    door.SetActive(false);
    door.SetActive(true);
    Steps(2);
    EXPECT_EQ(trace, (Trace{"t tick 1", "~t (host alive)"}));
    EXPECT_TRUE(h.finished());
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    struct Spinner : Component {
        int updates = 0;
        std::string_view TypeName() const override { return "Spinner"; }
        void Update() override { ++updates; }
        // Throws on pass number throwAt. With 3, the passes are the start, step 1 and step 2, so
        // it throws in step 2; with 1 it throws inside StartRoutine.
        Routine Spin(Scene* s, int throwAt) {
            // Shows that the exception unwinds the routine's locals.
            Sentinel local(&s->trace, "spin");
            for (int i = 1;; ++i) {
                if (i == throwAt) throw std::runtime_error("gear slipped");
                co_await WaitNextFrame();
            }
        }
    };
    // The nesting gives the path 'Room/Door/Gear' that the logged message must contain.
    GameObject& gear = world.CreateObject("Gear", &door.transform());
    Spinner& spinner = gear.AddComponent<Spinner>();
    LogCapture log(LogLevel::Error);
    RoutineHandle failing = scheduler().StartRoutine(spinner, spinner.Spin(this, 3));
    RoutineHandle atOnce = scheduler().StartRoutine(spinner, spinner.Spin(this, 1));
    scheduler().StartRoutine(*host, Ticker(this, "t", host));
    EXPECT_TRUE(atOnce.finished()) << "an exception before the first wait ends it too";
    Steps(4);
    EXPECT_TRUE(failing.finished());
    // The component outlives its failed routines and is updated in each of the four steps.
    EXPECT_EQ(spinner.updates, 4);
    // The first "~spin" is the routine that threw on starting, before any step. The second comes
    // ahead of "t tick 2" because the spinner's routine was started before the ticker and so
    // resumes first.
    EXPECT_EQ(trace, (Trace{"~spin", "t tick 1", "~spin", "t tick 2", "t tick 3", "t tick 4"}));
    EXPECT_EQ(log.Count("Exception in Spinner.routine on 'Room/Door/Gear': gear slipped"), 2u)
        << ::testing::PrintToString(log.Lines());
}

TEST_F(RoutineTest, StoppingARoutineFromAnotherInTheSamePhase) {
    // "a" resumes first in the routines phase and stops "b", which is due in the same pass.
    RoutineHandle b;
    // Takes the handle by pointer because b is assigned only after this routine has started; it is
    // read in step 1, when b is set.
    auto stopper = [](Scene* s, RoutineHandle* victim) -> Routine {
        co_await WaitNextFrame();
        s->trace.push_back("a stops b");
        // The victim's frame is destroyed before the call returns, so "~b" lands between the two
        // notes.
        StopRoutine(*victim);
        s->trace.push_back("a goes on");
    };
    scheduler().StartRoutine(*host, stopper(this, &b));
    // Started second, so it is due after the stopper in the same pass and never gets its first
    // tick.
    b = scheduler().StartRoutine(*host, Ticker(this, "b", host));
    Steps(2);
    EXPECT_EQ(trace, (Trace{"a stops b", "~b (host alive)", "a goes on"}));
    EXPECT_TRUE(b.finished());
    StopRoutine(b);  // harmless on a finished handle
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    RoutineHandle self;
    auto body = [](Scene* s, RoutineHandle* me) -> Routine {
        Sentinel local(&s->trace, "self");
        co_await WaitNextFrame();
        // A running coroutine's frame can't be destroyed under it, so the stop is remembered and
        // carried out when the routine next suspends.
        StopRoutine(*me);
        s->trace.push_back("still running until it waits");
        co_await WaitNextFrame();
        s->trace.push_back("never");
    };
    // The body runs up to its first wait before the handle is assigned, so the handle must not be
    // read ahead of that wait.
    self = scheduler().StartRoutine(*host, body(this, &self));
    Steps(3);
    EXPECT_EQ(trace, (Trace{"still running until it waits", "~self"}));
    EXPECT_TRUE(self.finished());
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnHostAndItsSiblings) {
    // Started first, so it ticks in step 1 before the other routine deactivates the door.
    scheduler().StartRoutine(*host, Ticker(this, "sibling", host));
    auto body = [](Scene* s) -> Routine {
        Sentinel local(&s->trace, "self");
        co_await WaitNextFrame();
        // The suspended sibling is destroyed inside this call, while the caller runs on to its
        // next wait and goes then.
        s->door.SetActive(false);
        s->trace.push_back("after SetActive");
        co_await WaitNextFrame();
        s->trace.push_back("never");
    };
    scheduler().StartRoutine(*host, body(this));
    Steps(3);
    EXPECT_EQ(trace, (Trace{"sibling tick 1", "~sibling (host alive)", "after SetActive", "~self"}));
    EXPECT_EQ(scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatHostsRoutines) {
    Other& other = door.AddComponent<Other>();
    scheduler().StartRoutine(*host, Ticker(this, "a", host));
    scheduler().StartRoutine(*host, Ticker(this, "b", host));
    // On the same object but hosted by the other component, so stopping the Host's routines must
    // not reach it.
    scheduler().StartRoutine(other, Ticker(this, "c", &other));
    EXPECT_EQ(scheduler().routineCount(*host), 2u);
    // Stops both before any step, so neither ticks; their locals are destroyed in the order the
    // routines were started.
    StopAllRoutines(*host);
    Steps(1);
    EXPECT_EQ(trace, (Trace{"~a (host alive)", "~b (host alive)", "c tick 1"}));
    EXPECT_EQ(scheduler().routineCount(*host), 0u);
    EXPECT_EQ(scheduler().routineCount(other), 1u);
}

// A routine started while a phase runs goes at once up to its first wait, and waits from there.
TEST_F(RoutineTest, StartingRoutinesFromInsideARoutine) {
    // `kind` selects a single wait, so the three children differ just in what they wait for.
    auto child = [](Scene* s, std::string name, int kind) -> Routine {
        s->trace.push_back(name + " begins @" + std::to_string(s->Here().step) + " " + s->Here().phase);
        if (kind == 0) co_await WaitSeconds(0);
        if (kind == 1) co_await WaitNextFrame();
        if (kind == 2) co_await WaitEndOfFrame();
        s->trace.push_back(name + " resumes @" + std::to_string(s->Here().step) + " " + s->Here().phase);
    };
    auto parent = [](Scene* s, decltype(child)* make) -> Routine {
        // Puts the starts below inside the routines phase of step 1; without it they would happen
        // before the first step.
        co_await WaitNextFrame();
        s->scheduler().StartRoutine(*s->host, (*make)(s, "zero", 0));
        s->scheduler().StartRoutine(*s->host, (*make)(s, "next", 1));
        s->scheduler().StartRoutine(*s->host, (*make)(s, "eof", 2));
        s->trace.push_back("parent goes on");
    };
    scheduler().StartRoutine(*host, parent(this, &child));
    Steps(2);
    // StartRoutine returns at the child's first wait, so the three beginnings precede "parent goes
    // on". The end of frame is still ahead in step 1, so "eof" resumes there. Zero seconds does
    // not mean the same pass: "zero" waits until step 2, like "next".
    EXPECT_EQ(trace, (Trace{"zero begins @1 Routines", "next begins @1 Routines", "eof begins @1 Routines",
                            "parent goes on", "eof resumes @1 EndOfFrame", "zero resumes @2 Routines",
                            "next resumes @2 Routines"}));
}

// Destructors of stopped routines, and conditions, may start and stop routines too. "doomed" sits
// on the lid (a child of the door) and is first in the routines phase; in step 2 its condition
// deactivates the lid, which stops it; its local's destructor then stops "victim", due later in that
// same pass, and starts "successor".
TEST_F(RoutineTest, StartingAndStoppingFromDestructorsAndConditions) {
    // Its destructor re-enters the scheduler while the scheduler is in the middle of a stop and of
    // a pass over the due routines.
    struct Cleanup {
        Scene* s;
        RoutineHandle* victim;
        ~Cleanup() {
            StopRoutine(*victim);
            s->scheduler().StartRoutine(*s->host, Ticker(s, "successor", s->host));
        }
    };
    auto doomed = [](Scene* s, RoutineHandle* v, GameObject* lid) -> Routine {
        Cleanup cleanup{s, v};
        // The condition stops its own routine and then goes on to read its captures, so the frame
        // that holds it has to last until the condition has returned.
        co_await WaitUntil([s, lid] {
            if (s->Here().step == 2) lid->SetActive(false);
            return lid->activeSelf() && s->Here().step > 10;  // its captures must still be there
        });
        s->trace.push_back("never");
    };
    // A child of the door, so deactivating it leaves the door active and "successor" can still be
    // started on the door's host.
    GameObject& lid = world.CreateObject("Lid", &door.transform());
    Host& lidHost = lid.AddComponent<Host>();
    RoutineHandle victim;
    scheduler().StartRoutine(lidHost, doomed(this, &victim, &lid));
    // Started after "doomed", so in step 2 it is stopped before its turn: no second tick appears.
    victim = scheduler().StartRoutine(*host, Ticker(this, "victim", host));
    Steps(3);
    // The successor starts during step 2 and waits for the next frame from there, so its first
    // tick is in step 3.
    EXPECT_EQ(trace, (Trace{"victim tick 1", "~victim (host alive)", "successor tick 3"}));
    EXPECT_FALSE(lid.activeSelf());
    EXPECT_EQ(scheduler().routineCount(), 1u);
}

// The trace and the handle are declared outside the inner block: the world's teardown writes to
// the first, and the second is used once the world is gone.
TEST(RoutineLifetime, HandlesOutliveTheWorld) {
    Trace trace;
    RoutineHandle h;
    {
        World world;
        Host& host = world.CreateObject("Door").AddComponent<Host>();
        host.trace = &trace;
        auto body = [](Trace* t) -> Routine {
            Sentinel local(t, "local");
            for (;;) co_await WaitNextFrame();
        };
        h = StartRoutine(host, body(&trace));  // the shorthand finds the world's scheduler
        world.Step(FRAME);
        EXPECT_FALSE(h.finished());
        EXPECT_EQ(h.host(), &host);
    }
    // The order matters: a routine's locals may use the host, so routines are stopped before the
    // components are destroyed.
    EXPECT_EQ(trace, (Trace{"~local", "host OnDestroy"})) << "stopped by the world's teardown, host still there";
    EXPECT_TRUE(h.finished());
    EXPECT_EQ(h.host(), nullptr);
    // Stopping through a handle whose world no longer exists must do nothing.
    StopRoutine(h);
}

TEST_F(RoutineTest, BadStartsAreRefusedWithAClearError) {
    LogCapture log(LogLevel::Error);
    // A default-constructed Routine has no body to run; the start is refused with a logged error
    // and a handle that is already finished.
    RoutineHandle empty = scheduler().StartRoutine(*host, Routine{});
    EXPECT_TRUE(empty.finished());
    EXPECT_TRUE(log.Contains("StartRoutine for Host on 'Room/Door': the routine is empty"));

    // Deactivating the parent is enough: the door counts as inactive through the room, though its
    // own flag was not changed.
    room.SetActive(false);
    bool ran = false;
    auto body = [](bool* r) -> Routine {
        *r = true;
        co_return;
    };
    // Calling body creates the coroutine without running it, so a refused start leaves `ran`
    // false.
    RoutineHandle inactive = scheduler().StartRoutine(*host, body(&ran));
    EXPECT_TRUE(inactive.finished());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("StartRoutine for Host on 'Room/Door': the object is inactive"));

    // The host belongs to a second world, whose routines this scheduler must not take on.
    World elsewhere;
    Host& stranger = elsewhere.CreateObject("Stranger").AddComponent<Host>();
    EXPECT_TRUE(scheduler().StartRoutine(stranger, body(&ran)).finished());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains("another world"));
    EXPECT_EQ(scheduler().routineCount(), 0u);
}

// Both bad waits come before the routine has ever suspended, so they fail inside StartRoutine and
// the handles are finished without a step. The messages name the host's type and path, which is
// how a maintainer finds the routine.
TEST_F(RoutineTest, BadWaitsEndTheRoutineWithAClearError) {
    LogCapture log(LogLevel::Error);
    auto nanWait = []() -> Routine { co_await WaitSeconds(std::numeric_limits<float>::quiet_NaN()); };
    auto emptyInner = []() -> Routine { co_await Routine{}; };
    EXPECT_TRUE(scheduler().StartRoutine(*host, nanWait()).finished());
    EXPECT_TRUE(scheduler().StartRoutine(*host, emptyInner()).finished());
    EXPECT_TRUE(log.Contains("Host.routine on 'Room/Door': a routine waited for NaN seconds"));
    EXPECT_TRUE(log.Contains("Host.routine on 'Room/Door': a routine awaited an empty Routine"));
}

}  // namespace
