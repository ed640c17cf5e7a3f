// Timing, loops, callbacks, stop/finish, liveness and safety of tweens run by the TweenManager.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "tween_fixture.hpp"

using namespace engine;
using tween_test::Events;

namespace {

// Tests built on Value() get a linear tween of `value`, so expected numbers are plain proportions
// of the time stepped, mostly in quarters of a second.
class TweenManagerTest : public tween_test::TweenFixture {};

TEST_F(TweenManagerTest, LinearTweenStepsWithTheClockAndEndsExactly) {
    value = 0.1f;
    TweenHandle h = Record(Value(0.7f, 1.0f), "a");
    EXPECT_TRUE(h.IsAlive());
    EXPECT_FLOAT_EQ(value, 0.1f) << "nothing happens before the first step";
    world.Step(0.25f);
    // A quarter of the way from 0.1 to 0.7: 0.1 + 0.6 * 0.25 = 0.25.
    EXPECT_FLOAT_EQ(value, 0.25f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.4f);
    Frames(2);
    // EXPECT_EQ on purpose: start + (end - start) * 1 can miss the end by a rounding error, so the
    // last step has to deliver the end value itself.
    EXPECT_EQ(value, 0.7f) << "the end value exactly";
    EXPECT_FALSE(h.IsAlive());
    // The first step logs start before its update, and the last one still logs an update before
    // finish and remove.
    EXPECT_EQ(events, (Events{"a.start", "a.update", "a.update", "a.update", "a.update", "a.finish", "a.remove"}));
    events.clear();
    Frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenManagerTest, DefaultCurveIsQuadOutAndCanBeChanged) {
    TweenHandle first = tweens.Animate(&thing, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
    Frames(2);
    // Quad-out at half time is 1 - 0.5 * 0.5 = 0.75 of the way to 10.
    EXPECT_FLOAT_EQ(value, 7.5f);
    // Both tweens write `value`, so the first must be gone before the second is measured.
    first.Stop();
    tweens.SetDefaultEasing(Easing::CubicIn);
    value = 0;
    tweens.Animate(&thing, [this] { return value; }, [this](float v) { value = v; }, 8.0f, 1.0f);
    Frames(2);
    // Cubic-in at half time is 0.5 cubed = 0.125, and 0.125 * 8 = 1. The tween was created after
    // the default changed.
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenManagerTest, DelayWaitsAndStartValueIsReadWhenItEnds) {
    TweenHandle h = Record(Value(10, 1.0f).WithDelay(0.5f), "a");
    world.Step(0.25f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(h.IsRunning()) << "waiting out the delay counts as running";
    value = 2;  // changed during the delay: the tween starts from here
    // This step reaches the end of the delay exactly. The tween starts and updates in the same
    // step, but with no time of its own yet, so it writes back the 2 it has just read.
    world.Step(0.25f);
    EXPECT_EQ(events, (Events{"a.start", "a.update"}));
    EXPECT_FLOAT_EQ(value, 2);
    world.Step(0.25f);
    // A quarter of the way from 2 to 10. Had the start been read at creation, this would be 2.5.
    EXPECT_FLOAT_EQ(value, 4);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(h.IsAlive());
}

struct LoopCase {
    const char* name;
    int loops;
    LoopStyle style;
    Easing easing;
    float seconds;  // after this long
    float expected;
    // Also decides whether the finish callback should have run.
    bool alive;
};

TEST_F(TweenManagerTest, LoopsRestartOrPlayBack) {
    // Loops count from 0 and odd ping-pong loops run back, so 11.25 s is loop 11, a quarter of the
    // way back: 7.5. The way back replays the same curve in reverse: with quad-in, 0.25 s into it
    // reads the curve at 0.75, giving 0.5625 * 10 = 5.625, not the 9.375 of easing afresh from the
    // end.
    const LoopCase cases[] = {
        {"restart, first loop", 2, LoopStyle::Restart, Easing::Linear, 0.5f, 5, true},
        {"restart, second loop", 2, LoopStyle::Restart, Easing::Linear, 1.25f, 2.5f, true},
        {"restart, end", 2, LoopStyle::Restart, Easing::Linear, 2.0f, 10, false},
        {"ping-pong, turning point", 2, LoopStyle::PingPong, Easing::Linear, 1.0f, 10, true},
        {"ping-pong, on the way back", 2, LoopStyle::PingPong, Easing::Linear, 1.25f, 7.5f, true},
        {"ping-pong, two loops end at the start", 2, LoopStyle::PingPong, Easing::Linear, 2.0f, 0, false},
        {"ping-pong, three loops end at the end", 3, LoopStyle::PingPong, Easing::Linear, 3.0f, 10, false},
        {"ping-pong mirrors the curve", 2, LoopStyle::PingPong, Easing::QuadIn, 1.25f, 5.625f, true},
        {"endless restart", -1, LoopStyle::Restart, Easing::Linear, 10.25f, 2.5f, true},
        {"endless ping-pong, odd loop", -1, LoopStyle::PingPong, Easing::Linear, 11.25f, 7.5f, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        TweenHandle h = Value(10, 1.0f).WithEasing(c.easing).WithLoops(c.loops, c.style);
        int finished = 0;
        h.WhenFinished([&] { ++finished; });
        Frames(static_cast<int>(c.seconds / 0.25f));
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_EQ(h.IsAlive(), c.alive);
        EXPECT_EQ(finished, c.alive ? 0 : 1) << "finish runs once, after the last loop";
        // Ends the endless and unfinished cases. Otherwise they would go on writing `value` during
        // the next case, and the callback would hold a reference to a counter that is gone.
        h.Stop();
    }
}

TEST_F(TweenManagerTest, ZeroDurationCompletesOnItsFirstStepEvenWithTimeStopped) {
    // With a time scale of 0 the step brings no scaled time, so completion can't depend on time
    // having passed. The full set of callbacks still runs.
    world.time().timeScale = 0;
    TweenHandle h = Record(Value(4, 0.0f), "a");
    world.Step(0.25f);
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_EQ(events, (Events{"a.start", "a.update", "a.finish", "a.remove"}));
}

TEST_F(TweenManagerTest, StopLeavesTheValueFinishJumpsToTheEnd) {
    TweenHandle stopped = Record(Value(10, 1.0f), "s");
    Frames(2);
    // Stop runs the remove callback but not finish, which is how a listener can tell a cut-off
    // tween from a completed one.
    stopped.Stop();
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FALSE(stopped.IsAlive());
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5) << "a stopped tween writes nothing more";
    EXPECT_EQ(events, (Events{"s.start", "s.update", "s.update", "s.remove"}));

    events.clear();
    value = 0;
    TweenHandle finished = Record(Value(10, 1.0f), "f");
    Frames(1);
    // Finish writes the end value as one more update, so "f.update" appears a second time after a
    // single frame.
    finished.Finish();
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(finished.IsAlive());
    EXPECT_EQ(events, (Events{"f.start", "f.update", "f.update", "f.finish", "f.remove"}));

    events.clear();
    finished.Finish();
    finished.Stop();
    EXPECT_TRUE(events.empty()) << "a dead handle does nothing";
}

TEST_F(TweenManagerTest, FinishBeforeTheDelayEndsStillStartsAndEnds) {
    value = 1;
    TweenHandle h = Record(Value(10, 1.0f).WithDelay(5), "a");
    world.Step(0.25f);
    // The tween is still waiting, so Finish has to run its start first. Callbacks see the same
    // start, update, finish order as in a normal run.
    h.Finish();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (Events{"a.start", "a.update", "a.finish", "a.remove"}));
}

TEST_F(TweenManagerTest, FinishOfAnEndlessTweenLandsOnTheEndOfTheCurrentLoop) {
    TweenHandle h = Value(10, 1.0f).WithLoops(-1, LoopStyle::PingPong);
    Frames(6);  // 1.5 s: half way back in loop 1
    EXPECT_FLOAT_EQ(value, 5);
    // An endless tween has no last loop to jump to, so Finish completes the one it is in. Loop 1
    // runs from 10 back to 0.
    h.Finish();
    EXPECT_EQ(value, 0) << "loop 1 of a ping-pong ends at the start";
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(TweenManagerTest, StopAllAndFinishAllOfATarget) {
    struct Glow : Component {
        float level = 0;
    };
    Glow& glow = thing.AddComponent<Glow>();
    GameObject& other = world.CreateObject("other");
    float otherValue = 0;
    // The target is the component, not the scene object. The calls on `thing` below must still
    // find this tween through the component's owner.
    tweens.Animate(&glow, [&] { return glow.level; }, [&](float v) { glow.level = v; }, 1.0f, 1.0f);
    TweenHandle own = Value(10, 1.0f);
    TweenHandle foreign = tweens.Animate(&other, [&] { return otherValue; }, [&](float v) { otherValue = v; }, 1.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(thing));
    // Counts the glow tween and `own`, which haven't been stepped yet. The tween on `other` stays
    // out of it.
    EXPECT_EQ(tweens.FinishAll(thing), 2) << "a scene object covers tweens of its components";
    EXPECT_EQ(glow.level, 1.0f);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(own.IsAlive());
    EXPECT_TRUE(foreign.IsAlive());
    EXPECT_FALSE(tweens.IsTweening(thing));
    EXPECT_EQ(tweens.StopAll(other), 1);
    EXPECT_FALSE(foreign.IsAlive());
    // StopAll writes nothing, so the value is still where it began.
    EXPECT_EQ(otherValue, 0);
}

TEST_F(TweenManagerTest, DestroyedTargetStopsTheTweenSilently) {
    struct Glow : Component {
        float level = 0;
    };
    Glow* glow = &thing.AddComponent<Glow>();
    // The getter and setter hold a bare pointer that does not keep the component alive. Only the
    // tween's tie to its target stops them from being called after the component is gone.
    TweenHandle h = tweens.Animate(glow, [glow] { return glow->level; }, [glow](float v) { glow->level = v; }, 1.0f, 1.0f);
    Record(h, "a");
    world.Step(0.25f);
    events.clear();
    world.Destroy(&thing);
    world.Step(0.25f);  // the object goes at the end of this frame
    EXPECT_FALSE(h.IsAlive());
    // The object still exists while that frame is stepped, so the tween may have logged an update.
    // Only events after the object's end count.
    events.clear();
    Frames(8);  // the setter would now write to freed memory
    EXPECT_TRUE(events.empty()) << "no finish or remove callback for a tween whose target died";
    EXPECT_EQ(tweens.activeCount(), 0);
    h.Finish();
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenManagerTest, PauseHoldsAndResumeContinues) {
    TweenHandle h = Value(10, 1.0f);
    Frames(1);
    h.Pause();
    // Four frames are a whole duration, enough to complete the tween if the pause did not hold.
    Frames(4);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_TRUE(h.IsAlive());
    // A paused tween is alive but not running, so IsRunning alone can't tell whether a tween has
    // ended.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(h.IsPaused());
    h.Resume();
    Frames(1);
    // The second spent paused is not caught up: one more frame moves from 2.5 to 5.
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_TRUE(h.IsRunning());
}

TEST_F(TweenManagerTest, UnscaledTweensIgnoreTheTimeScale) {
    float unscaled = 0;
    world.time().timeScale = 0.5f;
    Value(10, 1.0f);
    // This form takes its start value directly and has no target object. Half a second passes
    // unscaled and gives 5, while the tween above sees only 0.25 s and gives 2.5.
    tweens.AnimateValue(0.0f, 10.0f, 1.0f, [&](float v) { unscaled = v; }).WithEasing(Easing::Linear).WithUnscaledTime();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(unscaled, 5);
}

TEST_F(TweenManagerTest, VectorAndColourValues) {
    Vec3 position{1, 2, 3};
    Color color = Color::White();
    tweens.Animate(&thing, [&] { return position; }, [&](Vec3 v) { position = v; }, Vec3{3, 2, -1}, 1.0f)
        .WithEasing(Easing::Linear);
    tweens.Animate(&thing, [&] { return color; }, [&](Color c) { color = c; }, Color{0, 0.5f, 1, 0}, 1.0f)
        .WithEasing(Easing::Linear);
    Frames(2);
    // Components move independently and in either direction: x goes from 1 up to 3, z from 3 down
    // to -1, and green from 1 down to 0.5, which is 0.75 in the middle.
    EXPECT_FLOAT_EQ(position.x, 2);
    EXPECT_FLOAT_EQ(position.z, 1);
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.75f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    Frames(2);
    EXPECT_EQ(position, (Vec3{3, 2, -1}));
    EXPECT_EQ(color, (Color{0, 0.5f, 1, 0}));
}

TEST_F(TweenManagerTest, HandleOutlivesItsWorld) {
    // Held by pointer so the test can end the world while the handle lives on. Each handle call
    // after the reset must do nothing rather than reach for the manager that is gone.
    auto w = std::make_unique<World>();
    GameObject& go = w->CreateObject("x");
    float v = 0;
    TweenHandle h = w->GetSystem<TweenManager>().Animate(&go, [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    int removed = 0;
    h.WhenRemoved([&] { ++removed; });
    w.reset();
    EXPECT_FALSE(h.IsAlive());
    h.Stop();
    h.Finish();
    h.WithDelay(1);
    EXPECT_EQ(removed, 0) << "teardown runs no callbacks";
}

TEST_F(TweenManagerTest, BadInputIsReportedAndSomethingSensibleRuns) {
    LogCapture log(LogLevel::Warning);
    TweenHandle negative = Value(3, -1.0f);
    EXPECT_TRUE(log.Contains("duration must be"));
    // Both bad values are refused, so this runs as a single loop without delay and logs "done"
    // once, on its fourth frame.
    Value(3, 1.0f).WithLoops(0, LoopStyle::Restart).WithDelay(-2).WhenFinished([&] { events.push_back("done"); });
    EXPECT_TRUE(log.Contains("loops must be"));
    EXPECT_TRUE(log.Contains("delay must be"));
    // An empty std::function throws when called, so the tween is refused at creation and a dead
    // handle comes back.
    TweenHandle empty = tweens.Animate(&thing, std::function<float()>(), [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(empty.IsAlive());
    EXPECT_TRUE(log.Contains("getter or the setter is empty"));
    world.Step(0.25f);
    EXPECT_FALSE(negative.IsAlive()) << "a negative duration runs as zero";
    log.Clear();
    TweenHandle late = Value(5, 1.0f);
    world.Step(0.25f);
    // The tween has already started, so a delay no longer has a meaning. It is ignored with a
    // warning and the tween keeps running.
    late.WithDelay(1);
    EXPECT_TRUE(log.Contains("SetDelay ignored"));
    Frames(4);
    EXPECT_EQ(events, (Events{"done"})) << "invalid loops and delay kept their defaults: one loop, no delay";
}

TEST_F(TweenManagerTest, ExceptionInACallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture log(LogLevel::Error);
    // Throws in every frame. The value must still reach its end, so an exception may cost the
    // callback's own work but not the step.
    TweenHandle h = Value(10, 1.0f).WhenUpdated([] { throw std::runtime_error("boom"); });
    Frames(4);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(TweenManagerTest, ThrowingSetterStopsOnlyThatTween) {
    LogCapture log(LogLevel::Error);
    TweenHandle bad = tweens.AnimateValue(0.0f, 1.0f, 1.0f, [](float v) {
        if (v > 0.3f) throw std::runtime_error("setter broke");
    });
    // Linear matters for the timing: the first frame gives 0.25, under the limit, and the second
    // gives 0.5 and throws. The default curve would already be at 0.4375 in the first frame.
    bad.WithEasing(Easing::Linear);
    TweenHandle good = Value(10, 1.0f);
    Frames(2);
    EXPECT_TRUE(log.Contains("setter broke"));
    EXPECT_FALSE(bad.IsAlive());
    Frames(2);
    EXPECT_EQ(value, 10) << "the other tweens, this frame and later, go on";
    EXPECT_FALSE(good.IsAlive());
}

// ---- callbacks that change the set of tweens while it is being stepped ------------------------

TEST_F(TweenManagerTest, CallbacksMayStopOtherTweensAndThemselvesWhileStepping) {
    float before = 0, after = 0;
    TweenHandle earlier = tweens.AnimateValue(0.0f, 1.0f, 1.0f, [&](float v) { before = v; });
    // Declared ahead so the callback can capture them by reference. They get their tweens before
    // or while it acts, which makes the callback see the assigned handles.
    TweenHandle later;
    TweenHandle created;
    TweenHandle self = Value(10, 1.0f);
    int updates = 0;
    self.WhenUpdated([&] {
        // The first frame passes untouched, so all three tweens have been stepped once before any
        // is stopped.
        if (++updates < 2) return;
        earlier.Stop();
        later.Stop();
        self.Stop();  // the tween being stepped
        created = tweens.AnimateValue(0.0f, 1.0f, 1.0f, [&](float v) { events.push_back("created " + std::to_string(v)); })
                      .WithEasing(Easing::Linear);
    });
    self.WhenRemoved([&] { events.push_back("self.remove"); });
    later = tweens.AnimateValue(0.0f, 1.0f, 1.0f, [&](float v) { after = v; });
    Frames(1);
    const float laterValue = after;
    Frames(1);
    // The new tween has logged nothing yet, and the tween that stopped itself from its own update
    // has still run its remove callback.
    EXPECT_EQ(events, (Events{"self.remove"}));
    EXPECT_FALSE(earlier.IsAlive());
    EXPECT_FALSE(later.IsAlive());
    EXPECT_EQ(after, laterValue) << "a tween stopped earlier in the same step is not stepped";
    EXPECT_TRUE(created.IsAlive());
    EXPECT_FALSE(created.HasStarted()) << "a tween created during a step first steps on the next frame";
    Frames(1);
    // The created tween has had exactly one step of 0.25 s, printed by std::to_string with six
    // decimals.
    EXPECT_EQ(events, (Events{"self.remove", "created 0.250000"}));
    EXPECT_GT(before, 0);
}

TEST_F(TweenManagerTest, FinishingOrStoppingFromOwnCallbacksRunsEachCallbackOnce) {
    TweenHandle a = Record(Value(10, 1.0f), "a");
    // Replaces the update callback set by Record. The first "a.update" calls Finish, which writes
    // the end value and updates again, giving the second one. The Finish made from inside that
    // second update is ignored, so it doesn't recurse.
    a.WhenUpdated([&] {
        events.push_back("a.update");
        a.Finish();
    });
    // The tween is already ending here, so neither call may run finish or remove a second time.
    a.WhenFinished([&] {
        events.push_back("a.finish");
        a.Finish();
        a.Stop();
    });
    Frames(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (Events{"a.start", "a.update", "a.update", "a.finish", "a.remove"}));

    events.clear();
    value = 0;
    // The duration equals one frame, so the callback's Finish arrives in a step that is completing
    // the tween anyway. Exactly one of the two may run the finish callback.
    TweenHandle b = Value(10, 0.25f);
    b.WhenUpdated([&] { b.Finish(); }).WhenFinished([&] { events.push_back("b.finish"); });
    Frames(1);
    EXPECT_EQ(events, (Events{"b.finish"})) << "Finish from the update of the last step still finishes";
    EXPECT_FALSE(b.IsAlive());
}

TEST_F(TweenManagerTest, CallbackMayReplaceItselfAndStopAllOfItsTarget) {
    TweenHandle h = Value(10, 1.0f);
    TweenHandle sibling = Value(20, 1.0f);
    h.WhenUpdated([&, h]() mutable {
        std::string big(200, 'x');  // a capture too large for the small-buffer of std::function
        // Replaces the function that is running right now. Its captures are used again on the next
        // line, so they have to outlive the replacement until the call returns.
        h.WhenUpdated([big] {});
        // Stops the tween being stepped and also `sibling`, created after it. The second frame
        // shows that the rest of the list can still be walked afterwards.
        tweens.StopAll(thing);
    });
    Frames(2);
    EXPECT_FALSE(h.IsAlive());
    EXPECT_FALSE(sibling.IsAlive());
}

}  // namespace
