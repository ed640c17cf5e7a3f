// Sequences: placing tweens, gaps and callbacks on a timeline, loops, nesting and ownership.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/log.hpp"
#include "tween_fixture.hpp"

using namespace engine;
using tween_test::Events;

namespace {

// Builds timelines from tweens, gaps and callbacks, steps them in quarter-second frames, and
// compares an event log stamped with the sequence's own time. The helpers make named parts that
// write to a local float and log their start and finish, so order and timing can be read from one
// list. Later tests cover what a sequence owns: pausing, stopping, finishing or losing its target
// acts on everything inside. A sequence must be filled before its first step, as additions after
// that are refused.
class SequenceTest : public tween_test::TweenFixture {
protected:
    SequenceHandle seq = tweens.CreateSequence();

    std::string Now() const {
        char buf[16];
        std::snprintf(buf, sizeof buf, "@%.2f", seq.elapsed());
        return buf;
    }
    // 0 -> 1 over `duration` into `out`, logging start and finish with the sequence's time.
    TweenHandle Part(const std::string& name, float& out, float duration) {
        // The float is captured by reference and must live as long as the tween is stepped; the
        // name is copied because the callbacks run after this function has returned.
        return tweens.AnimateValue(0.0f, 1.0f, duration, [&out](float v) { out = v; })
            .WithEasing(Easing::Linear)
            .WhenStarted([this, name] { events.push_back(name + ".start" + Now()); })
            .WhenFinished([this, name] { events.push_back(name + ".finish" + Now()); });
    }
    // The time is read when the callback runs, not when it is placed.
    Tween::Callback Note(const std::string& name) {
        return [this, name] { events.push_back(name + Now()); };
    }
};

TEST_F(SequenceTest, ThenWithAtGapsAndCallbacksLandAtTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    seq.Then(Part("A", a, 1.0f))         // 0 .. 1
        .With(Part("B", b, 0.5f))        // with A: 0 .. 0.5
        .ThenWait(0.5f)                  // 1 .. 1.5
        .Then(Part("C", c, 1.0f))        // 1.5 .. 2.5
        .ThenCall(Note("end"))           // 2.5
        .At(0.25f, Part("D", d, 0.5f))   // 0.25 .. 0.75
        .CallAt(1.0f, Note("one"))       // 1.0
        .WaitBefore(0.5f);               // everything half a second later
    seq.WhenFinished(Note("seq.finish"));
    // The last part ends at 2.5, and the half second put in front makes 3.0.
    EXPECT_FLOAT_EQ(seq.duration(), 3.0f);

    // One second in, shifted by the half-second wait: A (0.5 to 1.5) is half done, B (0.5 to 1.0)
    // complete, D (0.75 to 1.25) half done, and C has not begun.
    Frames(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_EQ(c, 0.0f);
    Frames(8);
    // Entries that share a time run in timeline order, so A finishes before "one" at 1.50, and the
    // sequence's own finish comes last.
    EXPECT_EQ(events, (Events{"A.start@0.50", "B.start@0.50", "D.start@0.75", "B.finish@1.00", "D.finish@1.25",
                              "A.finish@1.50", "one@1.50", "C.start@2.00", "C.finish@3.00", "end@3.00",
                              "seq.finish@3.00"}));
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(SequenceTest, WithJoinsTheLastGapOrCallback) {
    float a = 0, b = 0, c = 0;
    // With takes the start of the item before it. B begins with the gap at 0.5, not after it, and
    // C begins with the callback at 1.5. A starts at 0 but logs 0.25, the time of the first frame.
    seq.Then(Part("A", a, 0.5f)).ThenWait(1.0f).With(Part("B", b, 0.25f)).ThenCall(Note("call")).With(Part("C", c, 0.25f));
    Frames(8);
    EXPECT_EQ(events, (Events{"A.start@0.25", "A.finish@0.50", "B.start@0.50", "B.finish@0.75", "call@1.50",
                              "C.start@1.50", "C.finish@1.75"}));
}

TEST_F(SequenceTest, CallbacksSeeTheTweensAtTheirOwnTimeWhenAFrameJumpsPast) {
    seq.Then(Value(10, 1.0f)).CallAt(0.0f, [&] { events.push_back("start " + std::to_string(value)); })
        .CallAt(0.5f, [&] { events.push_back("half " + std::to_string(value)); });
    // One step covers the entire second, yet each callback must see the value at its own time: 0
    // at the start and 5 half way. The tweens are therefore brought to each callback's time before
    // it runs.
    tweens.Step(1.0f, 1.0f);
    EXPECT_EQ(events, (Events{"start 0.000000", "half 5.000000"}));
    EXPECT_EQ(value, 10);
}

TEST_F(SequenceTest, RestartLoopsReplayTweensAndCallbacks) {
    seq.Then(Value(10, 1.0f)).CallAt(0, Note("begin")).CallAt(1, Note("end")).WithLoops(3);
    int finished = 0;
    seq.WhenFinished([&] { ++finished; });
    // Five frames are 1.25 s, a quarter into the second loop, hence 2.5.
    Frames(5);
    EXPECT_FLOAT_EQ(value, 2.5f) << "the second loop starts again from the start value";
    Frames(7);
    EXPECT_EQ(value, 10);
    // The finish callback belongs to the whole sequence and runs once after the third loop, unlike
    // the timed callbacks.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(events.size(), 6u);
    // The first step is at 0.25; later loops begin exactly when the one before ends.
    EXPECT_EQ(events, (Events{"begin@0.25", "end@1.00", "begin@1.00", "end@2.00", "begin@2.00", "end@3.00"}));
}

TEST_F(SequenceTest, RestartRewindsTweensOnTheSameValueLatestFirst) {
    // A takes the value 0 -> 10, then B 10 -> 20; a restart must show A's start, not B's.
    seq.Then(Value(10, 1.0f)).Then(Value(20, 1.0f)).WithLoops(2);
    Frames(6);
    EXPECT_FLOAT_EQ(value, 15);
    // At 2.25 s the second loop is a quarter into A. Rewinding B first puts back 10 and then A
    // puts back 0; the other way round the value would be left at 10.
    Frames(3);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Frames(7);
    EXPECT_EQ(value, 20);
}

TEST_F(SequenceTest, PingPongPlaysBackAndRunsCallbacksGoingForwardOnly) {
    seq.Then(Value(10, 1.0f)).CallAt(0.5f, Note("half")).WithLoops(2, LoopStyle::PingPong);
    // At 1.5 s the value is on its way back and passes the callback's place at 0.5 without running
    // it.
    Frames(6);
    EXPECT_FLOAT_EQ(value, 5);
    Frames(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(events, (Events{"half@0.50"}));
    EXPECT_FALSE(seq.IsAlive());
}

TEST_F(SequenceTest, NestedSequenceReplaysWithItsParent) {
    float a = 0, b = 0;
    SequenceHandle inner = tweens.CreateSequence();
    inner.CallAt(0, Note("inner")).Then(Part("A", a, 0.5f));
    // One loop lasts 0.5 + 0.5 = 1 s, so eight frames play both loops, with the inner sequence
    // rewound along with its parent.
    seq.Then(inner).Then(Part("B", b, 0.5f)).WithLoops(2);
    Frames(8);
    EXPECT_EQ(events, (Events{"inner@0.25", "A.start@0.25", "A.finish@0.50", "B.start@0.50", "B.finish@1.00",
                              "inner@1.00", "A.finish@1.50", "B.finish@2.00"}))
        << "a start callback runs once; finish and timed callbacks every loop";
}

TEST_F(SequenceTest, OwnsItsTweens) {
    LogCapture log(LogLevel::Warning);
    float a = 0;
    TweenHandle part = Part("A", a, 1.0f);
    part.WhenRemoved([&] { events.push_back("A.remove"); });
    seq.Then(part).WhenRemoved([&] { events.push_back("seq.remove"); });
    EXPECT_EQ(tweens.activeCount(), 1) << "the sequence counts once";
    Frames(1);
    // A part cannot be stopped or paused by itself: both calls only log a warning, and the part
    // stays alive.
    part.Stop();
    part.Pause();
    EXPECT_TRUE(log.Contains("inside a sequence"));
    EXPECT_TRUE(part.IsAlive());
    seq.Pause();
    EXPECT_FALSE(part.IsRunning()) << "paused with its sequence";
    // No time passes for a paused sequence, so the value holds at 0.25 and reaches 0.5 one frame
    // after resuming.
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.25f);
    seq.Resume();
    Frames(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    seq.Stop();
    EXPECT_FALSE(part.IsAlive());
    // Stopping removes the parts before the sequence reports its own removal, and no finish is
    // logged.
    EXPECT_EQ(events, (Events{"A.start@0.25", "A.remove", "seq.remove"}));
}

TEST_F(SequenceTest, DestroyedTargetEndsTheSequenceSilently) {
    // Ties the sequence to the object, so that destroying the object ends it.
    seq = tweens.CreateSequence(&thing);
    float a = 0;
    seq.Then(Part("A", a, 1.0f)).ThenCall(Note("call")).WhenRemoved(Note("remove"));
    Frames(1);
    world.Destroy(&thing);
    Frames(6);
    EXPECT_FALSE(seq.IsAlive());
    // Even the removal callback stays silent here, whereas Stop does run it.
    EXPECT_EQ(events, (Events{"A.start@0.25"}));
}

TEST_F(SequenceTest, FinishRunsTheRestAtOnce) {
    float a = 0, b = 0;
    seq.Then(Part("A", a, 1.0f)).ThenCall(Note("middle")).Then(Part("B", b, 1.0f)).WhenFinished(Note("done"));
    Frames(2);
    seq.Finish();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    // The clock jumps to the end before the remaining parts play, so all of them log 2.00, even A,
    // whose place ends at 1.00. Parts not yet begun still report a start and a finish, in order.
    EXPECT_EQ(events, (Events{"A.start@0.25", "A.finish@2.00", "middle@2.00", "B.start@2.00", "B.finish@2.00",
                              "done@2.00"}));
}

TEST_F(SequenceTest, CallbacksInsideMayStopOrFinishTheirSequence) {
    float a = 0, b = 0;
    // The callback ends the sequence while it is being stepped; the step must then leave the rest
    // of the timeline alone.
    seq.Then(Part("A", a, 1.0f)).CallAt(0.5f, [&] { seq.Stop(); }).Then(Part("B", b, 1.0f)).WhenRemoved(Note("remove"));
    Frames(3);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(events, (Events{"A.start@0.25", "remove@0.50"})) << "B never starts";
    EXPECT_FALSE(seq.IsAlive());

    events.clear();
    a = b = 0;
    seq = tweens.CreateSequence();
    // Finishing from inside also plays B to its end, all in the frame at 0.5 s.
    seq.Then(Part("A", a, 1.0f)).CallAt(0.5f, [&] { seq.Finish(); }).Then(Part("B", b, 1.0f)).WhenFinished(Note("done"));
    Frames(3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(events, (Events{"A.start@0.25", "A.finish@2.00", "B.start@2.00", "B.finish@2.00", "done@2.00"}));

    // From the update of a nested tween, half way through a frame's seek.
    events.clear();
    a = b = 0;
    seq = tweens.CreateSequence();
    TweenHandle first = Part("A", a, 1.0f);
    first.WhenUpdated([&] {
        // The condition stays true after the finish has driven the value to 1, so a repeated call
        // must not report the end again; the count below checks for exactly one.
        if (a >= 0.5f) seq.Finish();
    });
    seq.Then(first).With(Part("B", b, 1.0f)).WhenFinished(Note("done"));
    Frames(3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(seq.IsAlive());
    EXPECT_EQ(std::count(events.begin(), events.end(), "done@1.00"), 1);
}

TEST_F(SequenceTest, RefusedTweensGoOnByThemselves) {
    LogCapture log(LogLevel::Error);
    TweenHandle running = Value(10, 1.0f);
    // Starts the tween, which makes it too late to place it in a sequence.
    world.Step(0.25f);
    seq = tweens.CreateSequence();
    seq.Then(running);
    EXPECT_TRUE(log.Contains("already started"));

    // A tween that loops forever has no end, so nothing could be placed after it.
    TweenHandle endless = tweens.AnimateValue(0.0f, 1.0f, 1.0f, [](float) {}).WithLoops(-1);
    seq.Then(endless);
    EXPECT_TRUE(log.Contains("endless"));

    float a = 0;
    TweenHandle part = Part("A", a, 0.5f);
    SequenceHandle other = tweens.CreateSequence();
    seq.Then(part);
    // A tween has one owner at most. The second sequence is refused and the part stays where it
    // was.
    other.Then(part);
    EXPECT_TRUE(log.Contains("already inside a sequence"));
    seq.Then(seq);
    EXPECT_TRUE(log.Contains("cannot contain itself"));
    // This nesting is allowed; the reverse on the next line would make each sequence contain the
    // other.
    other.Then(seq);
    seq.Then(other);
    EXPECT_TRUE(log.Contains("holds it"));

    world.Step(0.25f);
    seq.ThenCall([] {});
    EXPECT_TRUE(log.Contains("already started"));
    // With the two steps above this makes 1.25 s, enough for the refused one-second tween to
    // finish alone, while the endless one is still running.
    Frames(3);
    EXPECT_EQ(value, 10) << "the refused tween ran on its own";
    EXPECT_TRUE(endless.IsAlive());
    EXPECT_EQ(a, 1.0f);
}

}  // namespace
