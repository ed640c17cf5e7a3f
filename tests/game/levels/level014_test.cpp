// Room 14: the 55-degree rule of the handles as a table, then the room through real input: handles
// let go short of the notch swing back, handles past it stay, and the last one opens the door.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "game/levels/level014/level014_controller.hpp"
#include "game/levels/level014/level014_handle.hpp"
#include "game/levels/level014/level014_handles_model.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

TEST(Level014TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level014.json", Game::LevelController::LevelType::Egypt,
                       {"TurnHandle1", "TurnHandle2", "TurnHandle3"});
}

using Game::Levels::Level014::Level014Controller;
using Game::Levels::Level014::Level014Handle;
using HandlesModel = Game::Levels::Level014::Level014HandlesModel;

TEST(Level014HandlesModelTest, FiftyFiveDegreesEitherWayCountsAndFiftyFourDoesNot) {
    struct Case {
        float angle;
        bool counts;
    };
    const Case cases[] = {
        {55, true},      {-55, true},   {54, false},  {-54, false}, {54.995f, true},  // read back a hair short
        {54.9f, false},  {90, true},    {-90, true},  {0, false},   {180, true},
        {std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(HandlesModel::Counts(c.angle), c.counts) << c.angle;
}

TEST(Level014HandlesModelTest, TheRoomIsSolvedOnlyWhileEveryHandleCounts) {
    HandlesModel model(3);
    EXPECT_FALSE(model.AllTurned());
    EXPECT_TRUE(model.Release(0, 60));
    EXPECT_TRUE(model.Release(1, -58));
    EXPECT_FALSE(model.AllTurned());
    // Turned back and let go short of the notch, a handle no longer counts.
    EXPECT_FALSE(model.Release(0, 30));
    EXPECT_FALSE(model.Release(2, 70) && model.AllTurned());
    EXPECT_TRUE(model.Release(0, -56));
    EXPECT_TRUE(model.AllTurned());
    EXPECT_FALSE(model.Release(7, 90)) << "no such handle";
    EXPECT_FALSE(HandlesModel(0).AllTurned()) << "a room without handles is not solved by itself";
}

class Level014Test : public RoomTest {
protected:
    int Level() const override { return 14; }

    engine::Vec2 Pivot(int handle) { return Room(Name(handle)).transform().position().XY(); }
    static std::string Name(int handle) { return "Handle" + std::to_string(handle); }
    // A point `radius` from the hub at that handle angle (0 up, positive counter-clockwise).
    engine::Vec2 AtAngle(int handle, float degrees, float radius) {
        const float radians = (degrees + 90.0f) * std::numbers::pi_v<float> / 180.0f;
        return Pivot(handle) + engine::Vec2{std::cos(radians), std::sin(radians)} * radius;
    }
    // Presses on the knob as it is now and turns the handle by `degrees`, then lets go there. The
    // finger swings wide of the hub, where whole pixels still give fine angles.
    void Turn(int handle, float degrees) {
        const float from = Angle(handle);
        PressAt(AtAngle(handle, from, 0.6f));
        for (int i = 0; i <= 24; ++i) MoveTo(AtAngle(handle, from + degrees * static_cast<float>(i) / 24.0f, 3.0f));
        ReleaseAt(AtAngle(handle, from + degrees, 3.0f));
    }
    float Angle(int handle) { return RoomComponent<Level014Handle>(Name(handle)).GetNormalizedAngle(); }
};

TEST_F(Level014Test, AHandleLetGoShortOfTheNotchSwingsBackEitherWay) {
    for (float degrees : {54.0f, -54.0f, 30.0f}) {
        Turn(1, degrees);
        EXPECT_NEAR(Angle(1), degrees, 5.0f) << "let go at " << degrees << ", one frame of the swing back";
        // It swings straight back towards 0, never on round the long way through its limits.
        float widest = 0;
        for (int frame = 0; frame < 36; ++frame) {
            Frames(1);
            widest = std::max(widest, std::abs(Angle(1)));
        }
        EXPECT_LE(widest, std::abs(degrees)) << "let go at " << degrees;
        EXPECT_NEAR(Angle(1), 0, 0.01f) << "back from " << degrees;
    }
    EXPECT_FALSE(room()->doorsOpening());
}

TEST_F(Level014Test, HandlesPastTheNotchStayAndTheLastOneOpensTheDoorAtOnce) {
    Turn(1, 60);
    Turn(2, -62);
    Seconds(0.6f);
    EXPECT_NEAR(Angle(1), 60, 0.6f);
    EXPECT_NEAR(Angle(2), -62, 0.6f);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/TurnHandle1").IsSolved());
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/TurnHandle3").IsSolved());

    // One of them turned back under the notch no longer counts: the third alone opens nothing.
    Turn(1, -40);
    Seconds(0.6f);
    EXPECT_NEAR(Angle(1), 0, 0.01f);
    Turn(3, 70);
    Seconds(0.1f);
    EXPECT_FALSE(room()->doorsOpening());

    Turn(1, -58);
    Frames(2);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_TRUE(RoomComponent<Level014Controller>("Controller").solved());
    EXPECT_EQ(StateOf(14), 2);
    for (int handle = 1; handle <= 3; ++handle) {
        EXPECT_TRUE(RoomComponent<Level014Handle>(Name(handle)).fixed()) << handle;
        EXPECT_FALSE(RoomComponent<Level014Handle>(Name(handle)).enabled()) << handle;
    }
    // A fixed handle takes no more turns.
    const float held = Angle(2);
    Turn(2, 40);
    EXPECT_NEAR(Angle(2), held, 0.01f);
}

}  // namespace
}  // namespace room_test
