// Room 3: the lever's rules (angle, clamp, pull threshold, return time) as a table, then the room
// through real input: pick the lever, select it, use it on the holder, pull.
#include <gtest/gtest.h>

#include <vector>

#include <cmath>
#include <numbers>

#include "engine/physics2d/collider_2d.hpp"
#include "game/levels/level003/level003_handle.hpp"
#include "game/levels/level003/level003_lever_model.hpp"
#include "room_fixture.hpp"

namespace room_test {
namespace {

using Game::Levels::Level003::Level003Handle;
using Model = Game::Levels::Level003::Level003LeverModel;

TEST(Level003LeverModelTest, PointerAngleClampPullAndReturn) {
    struct AngleCase {
        engine::Vec2 pointer;  // about a pivot at (1, 1)
        float angle;
    };
    const AngleCase angles[] = {
        {{1, 3}, 0},        // straight up
        {{-1, 1}, 90},      // left
        {{3, 1}, -90},      // right
        {{1, -1}, 180},     // straight down: a full turn left
        {{0.9f, -1}, 177},  // a hair left of straight down
        {{1.1f, -1}, -177}, // a hair right of it: a full turn right
        {{-1, 0.9f}, 93},   // just below the pivot on the left
        {{2, 0}, -135},     // below on the right
    };
    for (const AngleCase& c : angles)
        EXPECT_NEAR(Model::PointerAngle({1, 1}, c.pointer), c.angle, 0.5f) << c.pointer.x << ", " << c.pointer.y;

    const engine::Vec2 edges{80, -80};
    EXPECT_FLOAT_EQ(Model::Clamp(120, edges), 80);
    EXPECT_FLOAT_EQ(Model::Clamp(180, edges), 80);
    EXPECT_FLOAT_EQ(Model::Clamp(-135, edges), -80);
    EXPECT_FLOAT_EQ(Model::Clamp(40, edges), 40);
    EXPECT_FLOAT_EQ(Model::Clamp(120, {-80, 80}), 80) << "edges the wrong way round still bound it";

    // Down to either side: past about 73.7 degrees, left or right.
    for (float sign : {1.0f, -1.0f}) {
        EXPECT_FALSE(Model::IsPulled(sign * 70));
        EXPECT_FALSE(Model::IsPulled(sign * 73.5f));
        EXPECT_TRUE(Model::IsPulled(sign * 74));
        EXPECT_TRUE(Model::IsPulled(sign * 80));
        EXPECT_FLOAT_EQ(Model::PulledRest(sign * 75, edges), sign * 80) << "it rests on the edge of its side";
    }

    // sin(35 degrees) * 0.0125 * 180 / pi
    EXPECT_NEAR(Model::ReturnTime(70), 0.4109f, 1e-3f);
    EXPECT_FLOAT_EQ(Model::ReturnTime(0), 0);
    EXPECT_NEAR(Model::ReturnTime(-70), Model::ReturnTime(70), 1e-6f) << "never a negative duration";
}

class Level003Test : public RoomTest {
protected:
    int Level() const override { return 3; }

    void PlaceLever() {
        TapRoom("LeverItem");
        Seconds(2.0f);  // it flies into the bar
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom("Holder");
        Frames(2);
    }
    engine::Vec2 Pivot() { return Room("LeverPlaced").transform().position().XY(); }
    // A point 1.5 units from the pivot at that lever angle.
    engine::Vec2 AtAngle(float degrees) {
        const float radians = (degrees + 90.0f) * std::numbers::pi_v<float> / 180.0f;
        return Pivot() + engine::Vec2{std::cos(radians), std::sin(radians)} * 1.5f;
    }
    // Presses on the upright lever and turns it to `degrees` in small steps.
    void TurnTo(float degrees, bool release) {
        PressAt(AtAngle(0));
        for (int i = 1; i <= 20; ++i) MoveTo(AtAngle(degrees * static_cast<float>(i) / 20.0f));
        if (release) ReleaseAt(AtAngle(degrees));
    }
    float LeverAngle() {
        const float z = Room("LeverPlaced").transform().localRotation().z;
        return 2.0f * std::asin(z) * 180.0f / std::numbers::pi_v<float>;
    }
};

TEST_F(Level003Test, TheTutorialFollowsPickSelectUseAndDrag) {
    EXPECT_EQ(tutorial->shown, std::vector<std::string>{"Level003Pick"});
    TapRoom("LeverItem");
    Seconds(2.0f);
    EXPECT_EQ(tutorial->shown.back(), "Level003Select");
    Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
    EXPECT_EQ(tutorial->shown.back(), "Level003Use");
    TapRoom("Holder");
    Frames(2);
    EXPECT_TRUE(Room("LeverPlaced").activeSelf());
    EXPECT_EQ(tutorial->shown.back(), "Level003Drag");
    EXPECT_GE(Playing("test"), 1);
}

TEST_F(Level003Test, LetGoAt70DegreesItReturnsAndThenAPullOpensTheDoorAndTheLeverStaysDown) {
    PlaceLever();
    Level003Handle& handle = RoomComponent<Level003Handle>("LeverPlaced");
    auto& collider = RoomComponent<engine::Collider2D>("LeverPlaced");

    TurnTo(70, true);
    EXPECT_FALSE(handle.activated());
    EXPECT_FALSE(collider.enabled()) << "no grabbing it while it swings back";
    Seconds(0.5f);  // back in about 0.41 s
    EXPECT_NEAR(LeverAngle(), 0, 0.01f);
    EXPECT_TRUE(collider.enabled());
    EXPECT_FALSE(room()->doorsOpening());

    TurnTo(76, false);
    ASSERT_TRUE(handle.activated());
    ReleaseAt(AtAngle(76));
    Seconds(0.3f);
    EXPECT_FALSE(room()->doorsOpening());
    Seconds(0.3f);
    EXPECT_TRUE(room()->doorsOpening()) << "the door opens once the lever has settled";
    Seconds(3.0f);
    EXPECT_NEAR(LeverAngle(), 80, 0.01f) << "the solved lever stays down";
    EXPECT_EQ(StateOf(3), 2);
}

// The arrow says "down": a pull to the left, to the right, or straight down all open the door,
// and the lever stays down on the side it went.
TEST_F(Level003Test, APullDownToEitherSideOrStraightDownOpensTheDoor) {
    struct Case {
        const char* name;
        std::vector<engine::Vec2> path;  // offsets from the pivot after pressing on the knob
        float rest;
    };
    const Case cases[] = {
        {"an arc to the left", {{-0.6f, 1.4f}, {-1.1f, 1.0f}, {-1.4f, 0.5f}, {-1.5f, 0.1f}}, 80},
        {"an arc to the right", {{0.6f, 1.4f}, {1.1f, 1.0f}, {1.4f, 0.5f}, {1.5f, 0.1f}}, -80},
        {"straight down a little left", {{-0.05f, 1.0f}, {-0.05f, 0.5f}, {-0.05f, 0.0f}, {-0.05f, -0.5f}, {-0.05f, -1.2f}}, 80},
        {"straight down a little right", {{0.05f, 1.0f}, {0.05f, 0.5f}, {0.05f, 0.0f}, {0.05f, -0.5f}, {0.05f, -1.2f}}, -80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceLever();
        PressAt(AtAngle(0));
        for (engine::Vec2 step : c.path) MoveTo(Pivot() + step);
        ReleaseAt(Pivot() + c.path.back());
        EXPECT_TRUE(RoomComponent<Level003Handle>("LeverPlaced").activated());
        Seconds(1.0f);
        EXPECT_TRUE(room()->doorsOpening());
        EXPECT_NEAR(LeverAngle(), c.rest, 0.01f);
        // Played again from the pause dialog.
        Tap("Screens/GameScreen/TopBar/PauseButton");
        Seconds(0.6f);
        Tap("Dialogs/PauseDialog/RestartButton/Button");
        Seconds(3.5f);
        ASSERT_NE(room(), nullptr);
    }
}

TEST_F(Level003Test, TheHintButtonOffersTheStepsInTheOrderAPlayerMeetsThem) {
    EXPECT_EQ(HintOrder(), (std::vector<std::string>{"PickLever", "UseLever", "PullLever"}));
}

}  // namespace
}  // namespace room_test
