// Path movement along a cubic Bezier curve, and the swipe-direction helper rooms use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/toolkit/bezier_move_behaviour.hpp"
#include "game/toolkit/math_helper.hpp"

namespace {

using Game::MathHelper;
using Game::Behaviours::BezierMoveBehaviour;
using Swipe = MathHelper::SwipeDirection;

constexpr float FRAME = 1.0f / 60.0f;

struct Curve {
    engine::World world;
    BezierMoveBehaviour* mover = nullptr;
    Curve() {
        engine::GameObject& go = world.CreateObject("Feather");
        go.transform().SetLocalPosition({5, 5, 3});
        mover = &go.AddComponent<BezierMoveBehaviour>();
        mover->srcPosition = {-2, 0};
        mover->srcTangentPosition = {-2, 3};
        mover->destTangentPosition = {2, 3};
        mover->destPosition = {2, 0};
        world.Step(FRAME);
    }
    engine::Vec3 at() const { return mover->transform().localPosition(); }
};

TEST(BezierMoveBehaviourTest, MoveTwoSecondsEndsExactlyAtTheDestinationAndStops) {
    Curve curve;
    curve.mover->Move(2);
    curve.world.Step(FRAME);  // the first frame places it at the start
    EXPECT_EQ(curve.at(), (engine::Vec3{-2, 0, BezierMoveBehaviour::Z}));

    // Each frame shows the time reached before it: after 60 more frames, one second.
    for (int i = 0; i < 60; ++i) curve.world.Step(FRAME);
    // One second in: the middle of this symmetric curve, 3/4 of the way up to the control points.
    EXPECT_NEAR(curve.at().x, 0.0f, 1e-3f);
    EXPECT_NEAR(curve.at().y, 2.25f, 1e-3f);
    EXPECT_TRUE(curve.mover->isActive());

    int frames = 61;
    while (curve.mover->isActive() && frames < 200) {
        curve.world.Step(FRAME);
        ++frames;
    }
    EXPECT_NEAR((frames - 1) * FRAME, 2.0f, 1.5f * FRAME);
    EXPECT_EQ(curve.at(), (engine::Vec3{2, 0, BezierMoveBehaviour::Z}));  // exactly, not nearly
    EXPECT_FLOAT_EQ(curve.mover->t(), 1.0f);

    // Stopped: whatever moves it afterwards is left alone.
    curve.mover->transform().SetLocalPosition({7, 7, 0});
    for (int i = 0; i < 30; ++i) curve.world.Step(FRAME);
    EXPECT_EQ(curve.at(), (engine::Vec3{7, 7, 0}));
}

TEST(BezierMoveBehaviourTest, ADurationThatIsNotPositiveIsRefused) {
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE("duration " + std::to_string(duration));
        engine::LogCapture log(engine::LogLevel::Error);
        Curve curve;
        curve.mover->Move(duration);
        EXPECT_TRUE(log.Contains("Move needs a positive duration"));
        EXPECT_FALSE(curve.mover->isActive());
        curve.world.Step(FRAME);
        EXPECT_EQ(curve.at(), (engine::Vec3{5, 5, 3}));
    }
}

TEST(MathHelperTest, AnglesMapToSwipeDirections) {
    struct Case {
        float angle;
        Swipe expected;
    };
    const std::vector<Case> cases = {
        {135, Swipe::DOWN}, {225, Swipe::RIGHT}, {315, Swipe::UP},   {350, Swipe::LEFT}, {10, Swipe::LEFT},
        {45, Swipe::DOWN},  {90, Swipe::DOWN},   {180, Swipe::RIGHT}, {270, Swipe::UP},  {0, Swipe::LEFT},
        {360, Swipe::LEFT}, {44.9f, Swipe::LEFT}, {315.1f, Swipe::LEFT},
        {std::numeric_limits<float>::quiet_NaN(), Swipe::LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle));
        EXPECT_EQ(MathHelper::AngleToDirection(c.angle), c.expected);
    }
}

}  // namespace
