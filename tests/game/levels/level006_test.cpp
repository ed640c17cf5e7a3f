// Room 6: the ball's track as a table, then the wheel turned by a real finger: the ball rolls only
// while the wheel turns, keeps its place between turns, and at the end of its track opens the door.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level006/level006_ball.hpp"
#include "game/levels/level006/level006_circle.hpp"
#include "game/levels/level006/level006_path_model.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level006::Level006Ball;
using Game::Levels::Level006::Level006Circle;
using Game::Levels::Level006::Level006PathModel;

TEST(Level006PathModelTest, TheBallSitsAtThatFractionOfTheTracksLength) {
    // An L of length 4 + 2, with a repeated corner (a segment of no length).
    const std::vector<engine::Vec2> track{{0, 0}, {4, 0}, {4, 0}, {4, 2}};
    struct Case {
        float fraction;
        engine::Vec2 at;
    };
    const Case cases[] = {
        {0, {0, 0}},    {0.5f, {3, 0}}, {4.0f / 6.0f, {4, 0}}, {5.0f / 6.0f, {4, 1}},
        {1, {4, 2}},    {1.5f, {4, 2}}, {-1, {0, 0}},  // beyond either end: the end
    };
    for (const Case& c : cases) {
        const engine::Vec2 at = Level006PathModel::PointAt(track, c.fraction);
        EXPECT_NEAR(at.x, c.at.x, 1e-4f) << c.fraction;
        EXPECT_NEAR(at.y, c.at.y, 1e-4f) << c.fraction;
    }
    EXPECT_EQ(Level006PathModel::PointAt({{2, 3}}, 0.7f), (engine::Vec2{2, 3}));
    EXPECT_EQ(Level006PathModel::PointAt({}, 0.7f), (engine::Vec2{0, 0}));

    EXPECT_FLOAT_EQ(Level006PathModel::Advance(0, 1.0f / 60.0f), 0.5f / 60.0f);
    EXPECT_FLOAT_EQ(Level006PathModel::Advance(0.999f, 0.1f), 1.0f) << "never past the end";
}

TEST(Level006TemplateTest, AnEnglandRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level006.json", Game::LevelController::LevelType::England,
                       {"TurnWheel"});
}

class Level006Test : public RoomTest {
protected:
    int Level() const override { return 6; }

    engine::Vec2 Centre() { return Room("Wheel").transform().position().XY(); }
    engine::Vec2 OnRim(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        return Centre() + engine::Vec2{std::cos(radians), std::sin(radians)} * 0.8f;
    }
    // The finger on the wheel, going round by `step` degrees a frame for `moves` frames.
    void Turn(int moves, float step, bool release = true) {
        float angle = 90;
        PressAt(OnRim(angle));
        for (int i = 0; i < moves; ++i) {
            angle += step;
            MoveTo(OnRim(angle));
        }
        if (release) ReleaseAt(OnRim(angle));
    }
    Level006Ball& ball() { return RoomComponent<Level006Ball>("Ball"); }
};

TEST_F(Level006Test, TurningRollsTheBallEitherWayAndItKeepsItsPlaceBetweenTurns) {
    EXPECT_EQ(tutorial->shown, std::vector<std::string>{"Level006Rotate"});
    const engine::Vec2 start = Room("Ball").transform().position().XY();
    EXPECT_NEAR(start.x, Room("Track/P0").transform().position().x, 1e-4f) << "the ball waits at the track's start";

    // A press and a hold without moving rolls nothing; the drag threshold eats the first moves.
    PressAt(OnRim(90));
    Seconds(1.0f);
    ReleaseAt(OnRim(90));
    EXPECT_FLOAT_EQ(ball().progress(), 0);

    Turn(40, -6);  // clockwise
    const float afterClockwise = ball().progress();
    EXPECT_GT(afterClockwise, 0.25f);
    EXPECT_LT(afterClockwise, 0.34f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(ball().progress(), afterClockwise) << "no rolling while the wheel rests";

    Turn(40, 6);  // counter-clockwise works as well, and never rolls the ball back
    EXPECT_GT(ball().progress(), afterClockwise + 0.25f);
    EXPECT_FALSE(room()->doorsOpening());
    EXPECT_EQ(Playing("TurnLever"), 0);
}

TEST_F(Level006Test, AtTheEndOfTheTrackTheWheelStopsAndTheDoorOpensASecondLater) {
    Level006Circle& wheel = RoomComponent<Level006Circle>("Wheel");
    // Two seconds of turning steps roll the ball the whole way.
    float angle = 90;
    PressAt(OnRim(angle));
    int moves = 0;
    while (!wheel.solved() && moves < 300) {
        angle -= 6;
        MoveTo(OnRim(angle));
        ++moves;
    }
    EXPECT_NEAR(moves, 120, 4);
    EXPECT_TRUE(ball().arrived());
    EXPECT_TRUE(wheel.solved());
    EXPECT_FALSE(wheel.enabled());
    const engine::Vec2 end = Room("Track/P2").transform().position().XY();
    EXPECT_NEAR(Room("Ball").transform().position().x, end.x, 1e-4f);
    EXPECT_NEAR(Room("Ball").transform().position().y, end.y, 1e-4f);
    EXPECT_GE(Playing("TurnLever"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/TurnWheel").IsSolved());
    EXPECT_TRUE(tutorial->current.empty()) << "the step is put away";

    const float wheelAngle = Room("Wheel").transform().localEulerAngles().z;
    for (int i = 0; i < 10; ++i) MoveTo(OnRim(angle -= 6));
    ReleaseAt(OnRim(angle));
    EXPECT_FLOAT_EQ(Room("Wheel").transform().localEulerAngles().z, wheelAngle) << "the wheel no longer turns";

    Seconds(0.8f);
    EXPECT_FALSE(room()->doorsOpening());
    Seconds(0.4f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(6), 2);
    EXPECT_EQ(StateOf(7), 1);
}

}  // namespace
}  // namespace room_test
