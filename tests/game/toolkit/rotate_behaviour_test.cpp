// Turning pieces driven by real pointer input: a finger circling the piece's centre turns it by
// the swept angle, within limits around a zero angle, in the allowed sense only, never by a jump
// of 60 degrees or more, with a tick every 20 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics2d/circle_collider_2d.hpp"
#include "game/toolkit/rotate_behaviour.hpp"
#include "toolkit_fixture.hpp"

namespace toolkit_test {
namespace {

using Game::Behaviours::RotateBehaviour;
using TurnDirection = RotateBehaviour::Direction;

class Wheel : public RotateBehaviour {
public:
    int rotateEvents = 0;
    using RotateBehaviour::NormalizeAngle;

protected:
    void OnRotateEvent() override { ++rotateEvents; }
};

class RotateBehaviourTest : public ToolkitTest {
protected:
    static constexpr float RADIUS = 3.0f;  // where the finger circles, world units

    Wheel& MakeWheel(float startAngle, TurnDirection direction = TurnDirection::Any) {
        engine::GameObject& go = world.CreateObject("Wheel");
        go.transform().SetLocalEulerAngles({0, 0, startAngle});
        go.AddComponent<engine::CircleCollider2D>().radius = RADIUS + 0.5f;
        Wheel& wheel = go.AddComponent<Wheel>();
        wheel.direction = direction;
        Frames(1);  // Start
        return wheel;
    }

    static engine::Vec2 OnCircle(float degrees) {
        const float r = degrees * engine::DEG2RAD;
        return {RADIUS * std::cos(r), RADIUS * std::sin(r)};
    }
    // The finger goes down at `from` degrees around the centre and circles to `to` in steps of at
    // most `step` degrees, one move a frame; it stays down.
    void PressAt(float degrees) { Press(OnCircle(degrees)); }
    void Circle(float from, float to, float step = 2.0f) {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / step)));
        for (int i = 1; i <= steps; ++i) MoveTo(OnCircle(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
    }
    void Turn(float from, float to, float step = 2.0f) {
        PressAt(from);
        Circle(from, to, step);
        Release(OnCircle(to));
    }
};

TEST_F(RotateBehaviourTest, LimitsHoldAroundTheZeroAngle) {
    Wheel& wheel = MakeWheel(90);
    wheel.limitRotation = true;
    wheel.limitMin = -45;
    wheel.limitMax = 45;
    wheel.limitZeroAngle = 90;

    PressAt(30);
    Circle(30, 90);  // asks for 150
    EXPECT_NEAR(wheel.ownAngle(), 135.0f, 1e-3f);
    EXPECT_NEAR(wheel.GetNormalizedAngle(), 45.0f, 1e-3f);
    Circle(90, -40);  // asks for 20
    EXPECT_NEAR(wheel.ownAngle(), 45.0f, 1e-3f);
    EXPECT_NEAR(wheel.GetNormalizedAngle(), -45.0f, 1e-3f);
    Circle(-40, 10);  // back inside: asks for 70
    EXPECT_NEAR(wheel.ownAngle(), 70.0f, 1e-2f);
    Release(OnCircle(10));
}

TEST_F(RotateBehaviourTest, ADirectionRefusesTurnsTheOtherWay) {
    struct Case {
        TurnDirection direction;
        float sweep;  // degrees the finger circles; positive is counterclockwise
        float expected;
    };
    const std::vector<Case> cases = {
        {TurnDirection::Any, 40, 40},
        {TurnDirection::Any, -40, 320},
        {TurnDirection::Clockwise, 40, 0},
        {TurnDirection::Clockwise, -40, 320},
        {TurnDirection::Counterclockwise, 40, 40},
        {TurnDirection::Counterclockwise, -40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(static_cast<int>(c.direction)) + ", sweep " +
                     std::to_string(c.sweep));
        Wheel& wheel = MakeWheel(0, c.direction);
        Turn(100, 100 + c.sweep);
        EXPECT_NEAR(wheel.ownAngle(), c.expected, 1e-2f);
        world.DestroyImmediate(&wheel.gameObject());
    }
}

TEST_F(RotateBehaviourTest, AClockwiseWheelIgnoresEveryCounterclockwiseStepOfAGesture) {
    // The first step is judged against the wheel's own angle, wherever on the rim the finger went down.
    Wheel& quick = MakeWheel(0, TurnDirection::Clockwise);
    PressAt(0);
    MoveTo(OnCircle(-30));
    EXPECT_NEAR(quick.ownAngle(), 330.0f, 1e-2f);
    Release(OnCircle(-30));
    world.DestroyImmediate(&quick.gameObject());

    Wheel& wheel = MakeWheel(200, TurnDirection::Clockwise);
    PressAt(0);
    Circle(0, -30);  // clockwise: followed
    EXPECT_NEAR(wheel.ownAngle(), 170.0f, 1e-2f);
    const int accepted = wheel.rotateEvents;
    Circle(-30, -10);  // back counterclockwise: every step refused
    EXPECT_NEAR(wheel.ownAngle(), 170.0f, 1e-2f);
    EXPECT_EQ(wheel.rotateEvents, accepted);
    Circle(-10, -50);  // clockwise again, past where it was: followed from there
    EXPECT_NEAR(wheel.ownAngle(), 150.0f, 1e-2f);
    Release(OnCircle(-50));

    // A new gesture that starts counterclockwise does not move it either.
    Turn(90, 150);
    EXPECT_NEAR(wheel.ownAngle(), 150.0f, 1e-2f);
}

TEST_F(RotateBehaviourTest, JumpsOfSixtyDegreesOrMoreBetweenTwoDragEventsAreDropped) {
    struct Case {
        float jump;
        float expected;
    };
    const std::vector<Case> cases = {{58, 58}, {-58, 302}, {62, 0}, {-62, 0}, {170, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("one move of " + std::to_string(c.jump) + " degrees");
        Wheel& wheel = MakeWheel(0);
        PressAt(0);
        MoveTo(OnCircle(c.jump));  // the first move begins the drag and drags at once
        EXPECT_NEAR(wheel.ownAngle(), c.expected, 1e-2f);
        Release(OnCircle(c.jump));
        world.DestroyImmediate(&wheel.gameObject());
    }

    // After a dropped jump the piece stays until the finger is back within reach of it.
    Wheel& wheel = MakeWheel(0);
    PressAt(0);
    MoveTo(OnCircle(90));
    MoveTo(OnCircle(75));
    EXPECT_NEAR(wheel.ownAngle(), 0.0f, 1e-2f);
    MoveTo(OnCircle(45));
    EXPECT_NEAR(wheel.ownAngle(), 45.0f, 1e-2f);
    Release(OnCircle(45));
}

TEST_F(RotateBehaviourTest, TurningSteadilyFromZeroToSixtyFiveTicksThreeTimes) {
    Wheel& wheel = MakeWheel(0);
    wheel.playTickSound = true;
    wheel.onTickSound = "Tick";
    PressAt(0);
    std::vector<float> tickAngles;
    for (int degrees = 1; degrees <= 65; ++degrees) {
        const int before = Playing("Tick");
        MoveTo(OnCircle(static_cast<float>(degrees)));
        if (Playing("Tick") > before) tickAngles.push_back(wheel.ownAngle());
    }
    Release(OnCircle(65));
    ASSERT_EQ(tickAngles.size(), 3u);
    EXPECT_NEAR(tickAngles[0], 21.0f, 0.1f);  // just past 20 from the press
    EXPECT_NEAR(tickAngles[1], 42.0f, 0.1f);  // just past 20 from the last tick
    EXPECT_NEAR(tickAngles[2], 63.0f, 0.1f);

    // Without playTickSound the piece turns silently.
    world.DestroyImmediate(&wheel.gameObject());
    Wheel& quiet = MakeWheel(0);
    quiet.onTickSound = "Tick";
    const int ticks = Playing("Tick");
    Turn(0, 65, 1);
    EXPECT_NEAR(quiet.ownAngle(), 65.0f, 1e-2f);
    EXPECT_EQ(Playing("Tick"), ticks);
}

TEST_F(RotateBehaviourTest, TheMovementSoundIsHeldWhileThePieceLives) {
    engine::GameObject& go = world.CreateObject("Valve");
    go.AddComponent<engine::CircleCollider2D>().radius = RADIUS + 0.5f;
    Wheel& wheel = go.AddComponent<Wheel>();
    wheel.onRotateSound = "Rotate";
    Frames(1);
    Controller* sound = wheel.rotateSoundController();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->playOnMove());

    PressAt(0);
    Circle(0, 60, 3);  // 3 degrees a step: a speed of 0.3 reported on every step
    EXPECT_GT(sound->currentMoveSpeed(), 0.1f);
    EXPECT_LE(sound->currentMoveSpeed(), 0.3f);
    Release(OnCircle(60));
    Seconds(1);
    EXPECT_LT(sound->currentMoveSpeed(), 0.01f);

    wheel.SetEnabled(false);
    EXPECT_EQ(wheel.rotateSoundController(), nullptr);
    int frames = 0;
    while (sound->GetState() == Controller::State::Busy && frames < 60 * 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(sound->GetState(), Controller::State::Idle);
}

TEST(RotateBehaviourAngles, NormalizeAngleBringsAnyAngleIntoOneTurn) {
    struct Case {
        float angle;
        float expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {0, 0}, {359.5f, 359.5f}, {360, 0}, {725, 5}, {-30, 330}, {-725, 355}, {-1e9f, 0}, {inf, 0}, {-inf, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle));
        const float result = Wheel::NormalizeAngle(c.angle);
        EXPECT_GE(result, 0.0f);
        EXPECT_LE(result, 360.0f);
        if (std::fabs(c.angle) < 1e6f || !std::isfinite(c.angle)) {
            EXPECT_NEAR(result, c.expected, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace toolkit_test
