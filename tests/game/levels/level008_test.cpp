// Room 8: the lever's angle window and the gate's rise as a table, then the lever turned and held
// by a real finger: just outside the window nothing moves, inside it the gate rises with its sound,
// let go the lever springs back while the gate stays, and held long enough the door opens at once.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level008/level008_gate_model.hpp"
#include "game/levels/level008/level008_lever.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level008::Level008GateModel;
using Game::Levels::Level008::Level008Lever;

TEST(Level008GateModelTest, OnlyTheWindowRaisesTheGateWithinItsRange) {
    struct Case {
        float angle;
        bool inside;
    };
    const Case cases[] = {
        {284.9f, false}, {285, true}, {290, true}, {295, true}, {295.1f, false},
        {0, false},      {-70, true}, {650, true},  // any turn, read as 0..360
        {std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Level008GateModel::InWindow(c.angle), c.inside) << c.angle;

    EXPECT_FLOAT_EQ(Level008GateModel::Rise(0, 1.0f, 0, 3.5f), 0.7f);
    EXPECT_FLOAT_EQ(Level008GateModel::Rise(3.4f, 1.0f, 0, 3.5f), 3.5f) << "never past the top";
    EXPECT_FLOAT_EQ(Level008GateModel::Rise(-1, 0.1f, 0, 3.5f), 0) << "never below the bottom";
    EXPECT_FALSE(Level008GateModel::IsOpen(2.99f, 3.5f));
    EXPECT_TRUE(Level008GateModel::IsOpen(3.0f, 3.5f));
}

TEST(Level008TemplateTest, AnEnglandRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level008.json", Game::LevelController::LevelType::England,
                       {"HoldLever"});
}

class Level008Test : public RoomTest {
protected:
    int Level() const override { return 8; }

    engine::Vec2 Pivot() { return Room("Lever").transform().position().XY(); }
    // A point 1.2 units from the pivot, `clockwise` degrees from straight up.
    engine::Vec2 At(float clockwise) {
        const float radians = clockwise * std::numbers::pi_v<float> / 180.0f;
        return Pivot() + engine::Vec2{std::sin(radians), std::cos(radians)} * 1.2f;
    }
    // Grips the upright lever and turns it clockwise to `degrees`; the finger stays down.
    void TurnAndHold(float degrees) {
        PressAt(At(0));
        for (int i = 1; i <= 20; ++i) MoveTo(At(degrees * static_cast<float>(i) / 20.0f));
        _held = degrees;
    }
    void LetGo() { ReleaseAt(At(_held)); }
    float GateY() { return Room("Gate").transform().localPosition().y; }
    float LeverAngle() { return Room("Lever").transform().localEulerAngles().z; }

    float _held = 0;
};

TEST_F(Level008Test, TheAuthoredLeverReachesTheWholeWindowAndTheGateCanOpen) {
    const Level008Lever& lever = RoomComponent<Level008Lever>("Lever");
    ASSERT_TRUE(lever.limitRotation);
    // The limits are signed degrees from upright; the window lies wholly inside them.
    for (float angle = Level008GateModel::WINDOW_MIN; angle <= Level008GateModel::WINDOW_MAX; angle += 1) {
        const float signed_ = angle - 360.0f;
        EXPECT_GE(signed_, lever.limitMin + lever.limitZeroAngle) << angle;
        EXPECT_LE(signed_, lever.limitMax + lever.limitZeroAngle) << angle;
    }
    EXPECT_FLOAT_EQ(GateY(), lever.minGateY) << "the gate starts down";
    EXPECT_GT(lever.maxGateY - Level008GateModel::OPEN_MARGIN, lever.minGateY) << "and has a way to rise";
    EXPECT_FALSE(Level008GateModel::InWindow(LeverAngle())) << "the lever starts outside the window";
}

TEST_F(Level008Test, JustOutsideTheWindowTheGateStaysAndLetGoItKeepsItsHeight) {
    // 62 and 78 degrees clockwise: the lever at 298 and 282, a little outside 285..295. (On its
    // way to 78 it passes the window, and the gate rises for those few frames.)
    for (float outside : {62.0f, 78.0f}) {
        TurnAndHold(outside);
        const float before = GateY();
        Seconds(1.0f);
        EXPECT_FLOAT_EQ(GateY(), before) << "held at " << outside << " degrees";
        EXPECT_LT(GateY(), 0.1f);
        EXPECT_EQ(Playing("Gate"), 0);
        LetGo();
        Seconds(0.4f);
    }

    TurnAndHold(70);
    EXPECT_NEAR(LeverAngle(), 290, 0.5f);
    const float start = GateY();
    Seconds(1.0f);
    EXPECT_NEAR(GateY() - start, 0.7f, 0.02f);
    EXPECT_GE(Playing("Gate"), 1);
    LetGo();
    const float raised = GateY();
    Frames(1);
    EXPECT_EQ(Playing("Gate"), 0) << "the winding stops with the hand";
    Seconds(0.35f);
    EXPECT_NEAR(LeverAngle(), 0, 0.01f) << "the lever springs back";
    EXPECT_FLOAT_EQ(GateY(), raised) << "...and the gate stays where it is";
    EXPECT_FALSE(room()->doorsOpening());
}

TEST_F(Level008Test, HeldInTheWindowUntilTheGateIsUpTheDoorOpensAtOnce) {
    Level008Lever& lever = RoomComponent<Level008Lever>("Lever");
    TurnAndHold(70);
    int frames = 0;
    while (!lever.solved() && frames < 600) {
        Frames(1);
        ++frames;
    }
    // 3.0 units at 0.7 a second.
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 3.0f / 0.7f, 0.1f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_GE(GateY(), lever.maxGateY - 0.5f);
    EXPECT_FALSE(lever.enabled());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/HoldLever").IsSolved());
    Frames(1);
    EXPECT_EQ(Playing("Gate"), 0);

    const float top = GateY();
    Seconds(1.0f);
    LetGo();
    EXPECT_FLOAT_EQ(GateY(), top);
    EXPECT_EQ(StateOf(8), 2);
}

}  // namespace
}  // namespace room_test
