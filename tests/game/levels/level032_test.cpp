// Room 32: the clockwork gate through real input. Turning the crank the allowed way winds the spring
// (the other way does nothing); let go, the spring runs and turns the drive gear; the gate rises
// only while a finger holds the drive gear up in mesh, stops where it is when let go, drops back
// when the spring runs down before it is up, and opens the door at 4.8. Pressing the crank mid-run
// stops the gears at once with the charge left.
#include <gtest/gtest.h>

#include <cmath>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level032/level032_gear.hpp"
#include "game/levels/level032/level032_handle.hpp"
#include "game/levels/level032/level032_power.hpp"
#include "game/puzzles/wind_up_gate.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level032::Level032Gear;
using Game::Levels::Level032::Level032Power;

TEST(Level032TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level032.json", Game::LevelController::LevelType::Pirate,
                       {"WindCrank", "HoldGear"});
}

class Level032Test : public RoomTest {
protected:
    int Level() const override { return 32; }
    Level032Power& power() { return RoomComponent<Level032Power>("Indicator"); }
    float GateY() { return Room("GateRail/Gate").transform().localPosition().y; }
    // Turns the crank by `degrees` (negative: clockwise) over `seconds`, the finger on its rim.
    void TurnCrank(float degrees, float seconds, bool release = true) {
        const engine::Vec2 centre = PointOf("Crank");
        const float radius = 0.8f;
        const int steps = static_cast<int>(seconds * 60.0f);
        PressAt(centre + engine::Vec2{0.0f, radius});
        for (int i = 1; i <= steps; ++i) {
            const float a = 1.5707964f + degrees * 3.1415927f / 180.0f * static_cast<float>(i) / static_cast<float>(steps);
            MoveTo(centre + engine::Vec2{radius * std::cos(a), radius * std::sin(a)});
        }
        if (release) ReleaseAt(centre + engine::Vec2{0.0f, radius});
    }
    // The drive gear pushed up to the top of its slot and held there (the finger stays down).
    engine::Vec2 HoldGearUp() {
        const engine::Vec2 from = PointOf("DriveGear");
        DragFrom(from, {0.0f, 2.0f}, 12, false);
        return from + engine::Vec2{0.0f, 2.0f};
    }
};

TEST_F(Level032Test, OnlyTheAllowedTurnWindsAndAFullSpringTakesTwoSeconds) {
    TurnCrank(180.0f, 0.5f);
    EXPECT_FLOAT_EQ(power().currentValue(), 0.0f) << "counter-clockwise does not wind";
    EXPECT_FALSE(power().running());
    TurnCrank(-360.0f, 1.0f, false);
    EXPECT_NEAR(power().currentValue(), 0.5f, 0.05f);
    const float minY = power().minPosition.y, maxY = power().maxPosition.y;
    EXPECT_NEAR(Room("Indicator").transform().localPosition().y, minY + (maxY - minY) * power().currentValue(), 1e-3f);
    ReleaseAt(PointOf("Crank") + engine::Vec2{0.0f, 0.8f});
    EXPECT_TRUE(power().running());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/WindCrank").IsSolved());
}

TEST_F(Level032Test, TheGateRisesOnlyWhileTheGearIsHeldUpAndDropsWhenTheSpringRunsOut) {
    TurnCrank(-720.0f, 2.2f);
    ASSERT_NEAR(power().currentValue(), 1.0f, 0.01f) << "full (one frame of running already gone)";
    const float gearAngle = Room("DriveGear").transform().localEulerAngles().z;
    Seconds(1.0f);
    EXPECT_NE(Room("DriveGear").transform().localEulerAngles().z, gearAngle) << "the spring turns the gear";
    EXPECT_FLOAT_EQ(GateY(), 0.0f) << "turning alone lifts nothing";

    const engine::Vec2 held = HoldGearUp();
    Seconds(2.0f);
    const float raised = GateY();
    EXPECT_GT(raised, 1.5f);
    EXPECT_LT(raised, 2.3f);
    ReleaseAt(held);
    Seconds(0.35f);
    EXPECT_NEAR(Room("DriveGear").transform().localPosition().y, -0.3f, 1e-3f) << "falls back to the bottom";
    EXPECT_NEAR(GateY(), raised, 0.05f) << "stops where it is";
    Seconds(2.0f);
    EXPECT_NEAR(GateY(), raised, 0.05f);

    Seconds(3.0f);  // the spring has run out by now (8 s in all)
    EXPECT_FALSE(power().running());
    EXPECT_NEAR(GateY(), 0.0f, 1e-3f) << "dropped back";
    EXPECT_FALSE(room()->doorsOpening());
}

TEST_F(Level032Test, PressingTheCrankMidRunStopsTheGearsWithTheChargeLeft) {
    TurnCrank(-720.0f, 2.2f);
    Seconds(2.0f);
    const float left = power().currentValue();
    EXPECT_NEAR(left, 0.75f, 0.03f);
    PressAt(PointOf("Crank") + engine::Vec2{0.0f, 0.8f});
    EXPECT_FALSE(power().running());
    EXPECT_GE(Playing("StopRotation"), 1);
    const float indicator = Room("Indicator").transform().localPosition().y;
    const float gearAngle = Room("DriveGear").transform().localEulerAngles().z;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(power().currentValue(), left);
    EXPECT_FLOAT_EQ(Room("Indicator").transform().localPosition().y, indicator);
    EXPECT_FLOAT_EQ(Room("DriveGear").transform().localEulerAngles().z, gearAngle);
    ReleaseAt(PointOf("Crank") + engine::Vec2{0.0f, 0.8f});
    EXPECT_TRUE(power().running()) << "let go, it runs on";
}

TEST_F(Level032Test, AFullRunWithTheGearHeldUpOpensTheDoorAtOnce) {
    TurnCrank(-720.0f, 2.2f);
    const engine::Vec2 held = HoldGearUp();
    Seconds(4.6f);
    EXPECT_FALSE(room()->doorsOpening());
    Seconds(0.4f);
    EXPECT_GE(GateY(), Game::Puzzles::WindUpGateModel::GATE_OPEN_HEIGHT - 1e-3f);
    EXPECT_TRUE(RoomComponent<Level032Gear>("DriveGear").levelComplete());
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(32), 2);
    ReleaseAt(held);
    Seconds(4.0f);
    EXPECT_GE(GateY(), Game::Puzzles::WindUpGateModel::GATE_OPEN_HEIGHT - 1e-3f) << "stays up";
}

}  // namespace
}  // namespace room_test
