// Moves, turns, scales, punches, shakes and paths on transforms.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/log.hpp"
#include "tween_fixture.hpp"

using namespace engine;
using engine::tween::Axis;
using engine::tween::Space;
using engine::tween::TurnMode;

namespace {

// Checks transform tweens by starting them on a `Transform`, stepping a real `World` by fixed
// frames and comparing the transform with values worked out by hand. The fixture's `world` and
// `thing` last for one test, so state carries from one block to the next inside a test but not
// between tests. The frame lengths are binary fractions (1/4, 1/8, 1/64), so they add up exactly
// and the last frame lands on the tween's duration. Midway values are mostly compared with a
// tolerance, while many end values must match exactly.
void ExpectTweenedNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public tween_test::TweenFixture {
protected:
    // Bound once to the base fixture's `thing`, which is built before this member. It dangles
    // after `thing` is destroyed.
    Transform& t = thing.transform();

    // Steps `seconds` in frames of `dt`, summing how far the z angle turned (each frame's
    // change taken the short way, so full turns add up).
    float TurnedZ(float seconds, float dt = 0.125f) {
        // The sum is right only while a single frame turns less than 180 degrees. The fastest
        // case, 720 degrees in one second, makes 90 per frame. `seconds` should be a whole number
        // of `dt`, since the frame count is truncated.
        float total = 0;
        float last = t.localEulerAngles().z;
        for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
            world.Step(dt);
            float now = t.localEulerAngles().z;
            total += DeltaAngle(last, now);
            last = now;
        }
        return total;
    }
};

TEST_F(TransformTweensTest, MoveInWorldOrLocalSpace) {
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    t.SetParent(&parent.transform());  // stays at the world origin
    tween::Move(t, {12, 4, 0}, 1.0f).WithEasing(Easing::Linear);
    Frames(2);
    ExpectTweenedNear(t.position(), {6, 2, 0});
    Frames(2);
    ExpectTweenedNear(t.position(), {12, 4, 0});
    // World (12, 4) under a parent at x 10 with scale 2 is local ((12 - 10) / 2, 4 / 2) = (1, 2).
    ExpectTweenedNear(t.localPosition(), {1, 2, 0});

    tween::Move(t, {3, -1, 5}, 0.5f, Space::Local);
    Frames(2);
    EXPECT_EQ(t.localPosition(), (Vec3{3, -1, 5}));
}

TEST_F(TransformTweensTest, MoveOneAxisLeavesTheOthersFree) {
    t.SetLocalPosition({1, 1, 1});
    tween::MoveAxis(t, Axis::Y, 5, 1.0f, Space::Local).WithEasing(Easing::Linear);
    Frames(2);
    Vec3 p = t.localPosition();
    // Halfway, y is 3 on its way from 1 to 5. Writing back the y just read leaves the tween's own
    // axis undisturbed, so any later change to x or z would come from the tween.
    t.SetLocalPosition({7, p.y, 2});  // other code moves x and z meanwhile
    Frames(2);
    EXPECT_EQ(t.localPosition(), (Vec3{7, 5, 2}));
    // Two tweens run on the same transform at once. Each must write just its own axis, or one
    // would undo the other, and y must keep its 5.
    tween::MoveAxis(t, Axis::X, -3, 0.25f);
    tween::MoveAxis(t, Axis::Z, 9, 0.25f);
    Frames(1);
    EXPECT_EQ(t.position(), (Vec3{-3, 5, 9}));
}

struct TurnCase {
    const char* name;
    float from;
    float to;
    // Exact turns by `to - from`, Shortest by that difference wrapped to the short way, and By
    // takes `to` itself as the amount. From 350 to 10 that is -340 for Exact and +20 for Shortest.
    TurnMode mode;
    float turned;     // degrees, signed, over the whole tween
    float halfway;    // z at the middle, 0..360
    float end;        // z at the end, 0..360
};

TEST_F(TransformTweensTest, TurnZBeyond360ShortestOrBy) {
    const TurnCase cases[] = {
        {"720 turns twice", 0, 720, TurnMode::Exact, 720, 0, 0},
        {"450 turns once and a quarter", 0, 450, TurnMode::Exact, 450, 225, 90},
        {"exact goes the long way back", 350, 10, TurnMode::Exact, -340, 180, 10},
        {"shortest crosses zero", 350, 10, TurnMode::Shortest, 20, 0, 10},
        {"shortest of -350 is +10", 0, -350, TurnMode::Shortest, 10, 5, 10},
        {"negative exact turns backwards", 0, -360, TurnMode::Exact, -360, 180, 0},
        {"by adds to the start", 30, 90, TurnMode::By, 90, 75, 120},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        t.SetLocalEulerAngles({0, 0, c.from});
        tween::TurnZ(t, c.to, 1.0f, c.mode).WithEasing(Easing::Linear);
        // The turned amount is summed as well as the angle read, because the angle alone can't
        // tell full turns from no motion: 0 to 720 reads 0 at the start, the middle and the end.
        EXPECT_NEAR(TurnedZ(0.5f), c.turned / 2, 1e-3f);
        EXPECT_NEAR(t.localEulerAngles().z, c.halfway, 1e-3f);
        EXPECT_NEAR(TurnedZ(0.5f), c.turned / 2, 1e-3f);
        EXPECT_NEAR(t.localEulerAngles().z, c.end, 1e-3f);
    }
}

TEST_F(TransformTweensTest, TurnAllAxesAndInWorldSpace) {
    tween::Turn(t, {0, 0, 540}, 1.0f, TurnMode::Exact, Space::Local).WithEasing(Easing::Linear);
    EXPECT_NEAR(TurnedZ(1.0f), 540, 1e-3f);
    // The 540 turn left z at 180. -350 is the same angle as 10, so the short way is 170 degrees
    // back.
    tween::Turn(t, {30, 20, -350}, 0.5f, TurnMode::Shortest, Space::Local);
    Frames(2);
    ExpectTweenedNear(t.localEulerAngles(), {30, 20, 10});

    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    GameObject& child = world.CreateObject("child", &parent.transform());
    // With no space given the target is a world angle. The child already stands at world 90
    // through its parent, so it turns another 90 locally; a local target of 180 would read 270 in
    // the world.
    tween::TurnZ(child.transform(), 180, 0.5f);
    Frames(2);
    EXPECT_NEAR(child.transform().eulerAngles().z, 180, 1e-3f);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 90, 1e-3f);
}

TEST_F(TransformTweensTest, ScaleUniformOrPerAxis) {
    tween::Scale(t, 2.0f, 0.5f).WithEasing(Easing::Linear);
    world.Step(0.25f);
    ExpectTweenedNear(t.localScale(), {1.5f, 1.5f, 1.5f});
    world.Step(0.25f);
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    tween::Scale(t, Vec3{1, 3, 1}, 0.25f);
    world.Step(0.25f);
    EXPECT_EQ(t.localScale(), (Vec3{1, 3, 1}));
}

TEST_F(TransformTweensTest, PunchSwingsAroundTheStartAndEndsExactlyThere) {
    const Vec3 start{2, 3, 0};
    for (float elasticity : {1.0f, 0.0f}) {
        SCOPED_TRACE(elasticity);
        t.SetLocalPosition(start);
        tween::Punch(t, TransformChannel::Position, {1, 0, 0}, 1.0f, 5, elasticity);
        float lowest = start.x, highest = start.x;
        // Small steps sample the swings closely enough to catch their peaks, and 64 of them make
        // exactly the one second duration, so the last one shows the resting value.
        for (int i = 0; i < 64; ++i) {
            world.Step(1.0f / 64);
            lowest = std::min(lowest, t.localPosition().x);
            highest = std::max(highest, t.localPosition().x);
            // The punch has no y part, so y must not drift even by rounding.
            EXPECT_EQ(t.localPosition().y, start.y);
        }
        EXPECT_GT(highest, start.x + 0.8f);
        if (elasticity > 0) EXPECT_LT(lowest, start.x - 0.5f);
        else EXPECT_GE(lowest, start.x) << "without elasticity it never swings past the start";
        EXPECT_EQ(t.localPosition(), start);
    }

    t.SetLocalEulerAngles({0, 0, 30});
    t.SetLocalScale({1, 2, 1});
    tween::Punch(t, TransformChannel::Rotation, {0, 0, 20}, 0.5f, 3);
    tween::Punch(t, TransformChannel::Scale, {0.3f, 0.3f, 0}, 0.5f, 3, 0.5f);
    world.Step(0.125f);  // a quarter through: three-quarters of a swing, on the far side
    EXPECT_NEAR(t.localEulerAngles().z, 30 - 20 * 0.75f, 1e-3f);
    // The last factor, 0.5, is the elasticity, which scales the swing to the far side: 1 - 0.1125
    // = 0.8875. The rotation above swings back in full, to 15 degrees.
    EXPECT_NEAR(t.localScale().x, 1 - 0.3f * 0.75f * 0.5f, 1e-5f);
    Frames(3, 0.125f);
    EXPECT_EQ(t.localEulerAngles(), (Vec3{0, 0, 30}));
    EXPECT_EQ(t.localScale(), (Vec3{1, 2, 1}));
}

std::vector<Vec3> ShakeRun(std::uint64_t seed, TransformChannel channel) {
    World w;
    // Each run has its own world, seeded before the shake starts, so the path depends on the seed
    // and not on what ran earlier.
    w.random().Seed(seed);
    Transform& tr = w.CreateObject("shaken").transform();
    tr.SetLocalPosition({5, 5, 0});
    tween::Shake(tr, channel, 1.0f, 1.0f, 10, 90);
    std::vector<Vec3> path;
    for (int i = 0; i < 64; ++i) {
        w.Step(1.0f / 64);
        path.push_back(channel == TransformChannel::Position ? tr.localPosition() : tr.localEulerAngles());
    }
    return path;
}

TEST_F(TransformTweensTest, ShakeRepeatsWithTheSeedAndEndsAtTheStart) {
    for (TransformChannel channel : {TransformChannel::Position, TransformChannel::Rotation}) {
        SCOPED_TRACE(channel == TransformChannel::Position ? "position" : "rotation");
        std::vector<Vec3> a = ShakeRun(42, channel);
        std::vector<Vec3> b = ShakeRun(42, channel);
        std::vector<Vec3> c = ShakeRun(43, channel);
        EXPECT_EQ(a, b) << "the same seed shakes the same way";
        EXPECT_NE(a, c);
        Vec3 start = channel == TransformChannel::Position ? Vec3{5, 5, 0} : Vec3{};
        EXPECT_EQ(a.back(), start);
        // A shake that did nothing would pass the limits below, so some sample must be more than
        // 0.1 from the start.
        bool moved = false;
        for (const Vec3& p : a) {
            Vec3 d = p - start;
            // Angles read 0..360, so a swing to -0.5 comes back as 359.5. The signed difference
            // from 0 makes it -0.5 again before the limit is checked.
            if (channel == TransformChannel::Rotation) d.z = DeltaAngle(0, p.z);
            moved = moved || d.SqrLength() > 0.01f;
            EXPECT_LE(std::fabs(d.x), 1.0f + 1e-5f);
            EXPECT_LE(std::fabs(d.y), 1.0f + 1e-5f);
            EXPECT_LE(std::fabs(d.z), 1.0f + 1e-5f);
        }
        EXPECT_TRUE(moved);
    }
}

TEST_F(TransformTweensTest, RotationShakeWithoutRandomnessSwingsFullyEachWay) {
    // Three swings in one second without fade: waypoints at 0.25, 0.5, 0.75.
    tween::Shake(t, TransformChannel::Rotation, 8.0f, 1.0f, 3, 0, false);
    std::vector<float> z;
    for (int i = 0; i < 4; ++i) {
        // Quarter-second steps land right on the waypoints and then on the end, so the easing
        // between them doesn't affect the result.
        world.Step(0.25f);
        z.push_back(DeltaAngle(0, t.localEulerAngles().z));
    }
    ASSERT_EQ(z.size(), 4u);
    EXPECT_NEAR(z[0], 8, 1e-4f);
    EXPECT_NEAR(z[1], -8, 1e-4f);
    EXPECT_NEAR(z[2], 8, 1e-4f);
    EXPECT_EQ(t.localEulerAngles(), Vec3{});
}

TEST_F(TransformTweensTest, PathKeepsConstantSpeedAlongItsLength) {
    // From the origin: 3 along x, then 4 along y; 7 units in one second.
    tween::MoveAlong(t, {{3, 0, 0}, {3, 4, 0}}, 1.0f).WithEasing(Easing::Linear);
    // Each quarter covers 7 / 4 = 1.75 units. The second sample is at 3.5, which is the 3 along x
    // and 0.5 up y; equal time per segment would put the corner there instead.
    const Vec3 expected[] = {{1.75f, 0, 0}, {3, 0.5f, 0}, {3, 2.25f, 0}, {3, 4, 0}};
    for (const Vec3& e : expected) {
        world.Step(0.25f);
        ExpectTweenedNear(t.position(), e);
    }
    EXPECT_EQ(t.position(), (Vec3{3, 4, 0}));

    // Local points under a moved parent, with a repeated point (a zero-length segment).
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({0, 10, 0});
    GameObject& child = world.CreateObject("child", &parent.transform());
    // The start counts as part of the path, so its length is 1 + 0 + 1 = 2. Halfway falls exactly
    // on the repeated point, where dividing by the segment's length would give no usable number.
    tween::MoveAlong(child.transform(), {{1, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1.0f, Space::Local).WithEasing(Easing::Linear);
    Frames(2);
    ExpectTweenedNear(child.transform().position(), {1, 10, 0});
    Frames(2);
    ExpectTweenedNear(child.transform().position(), {2, 10, 0});

    LogCapture log(LogLevel::Error);
    // An empty path is refused with a logged error and a dead handle. The capture is created first
    // so that it sees the message.
    EXPECT_FALSE(tween::MoveAlong(t, {}, 1.0f).IsAlive());
    EXPECT_TRUE(log.Contains("no points"));
}

TEST_F(TransformTweensTest, DestroyedObjectStopsItsTransformTweens) {
    tween::Move(t, {5, 0, 0}, 1.0f);
    tween::Shake(t, TransformChannel::Position, 1.0f, 1.0f);
    tween::MoveAlong(t, {{1, 1, 0}}, 1.0f);
    TweenHandle h = tween::Punch(t, TransformChannel::Scale, {1, 1, 1}, 1.0f);
    // One frame lets the tweens get under way, so the object is destroyed in the middle of them.
    Frames(1);
    EXPECT_TRUE(tweens.IsTweening(thing));
    world.Destroy(&thing);
    Frames(4);  // writing to the freed transform would show under the address sanitizer
    // From here just the handle and the manager are read, since `thing` and `t` no longer refer to
    // a live object.
    EXPECT_FALSE(h.IsAlive());
    EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
