// Room 7: the curtains' width rule as a table, then both curtains drawn aside by a real finger:
// a half-drawn curtain stays as left and the door waits for the second; the door opens once both
// are gathered, and not before, however often it is tapped.
#include <gtest/gtest.h>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level007/level007_curtain.hpp"
#include "game/levels/level007/level007_curtain_model.hpp"
#include "game/levels/level007/level007_door.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level007::Level007Curtain;
using Game::Levels::Level007::Level007CurtainModel;
using Game::Levels::Level007::Level007Door;

TEST(Level007CurtainModelTest, WidthFollowsTheSidewaysMovementWithinItsRange) {
    struct Case {
        float initial, movement;
        bool flip;
        float scale;
    };
    const Case cases[] = {
        {1, -0.3f, false, 0.7f},  // the left curtain narrows as the finger goes left
        {1, 0.3f, true, 0.7f},    // the right one as it goes right
        {1, 0.3f, false, 1.0f},   // the wrong way: never wider than it hangs
        {0.7f, 0.2f, false, 0.9f}, {1, -2.0f, false, 0.4f}, {1, 2.0f, true, 0.4f},  // never narrower than 0.4
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Level007CurtainModel::ScaleFor(c.initial, c.movement, c.flip), c.scale)
            << c.initial << " " << c.movement << " " << c.flip;
    EXPECT_TRUE(Level007CurtainModel::IsOpen(0.5f));
    EXPECT_FALSE(Level007CurtainModel::IsOpen(0.51f));
}

TEST(Level007TemplateTest, AnEnglandRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level007.json", Game::LevelController::LevelType::England,
                       {"OpenLeftCurtain", "OpenRightCurtain"});
}

class Level007Test : public RoomTest {
protected:
    int Level() const override { return 7; }
    float Width(const std::string& curtain) { return Room(curtain).transform().localScale().x; }
    // The finger on the middle of the curtain's cloth, moved sideways by `dx` world units.
    void Draw(const std::string& curtain, float dx, bool release = true) {
        DragFrom(PointOf(curtain), {dx, 0}, 12, release);
    }
};

TEST_F(Level007Test, AHalfDrawnCurtainStaysAsLeftAndTheDoorWaitsForBoth) {
    const engine::Vec2 from = PointOf("LeftCurtain");
    DragFrom(from, {-0.3f, 0}, 12, false);
    EXPECT_NEAR(Width("LeftCurtain"), 0.7f, 0.02f);
    EXPECT_GE(Playing("Cloth"), 1) << "the cloth rustles as it moves";
    ReleaseAt(from + engine::Vec2{-0.3f, 0});
    Seconds(1.5f);
    EXPECT_NEAR(Width("LeftCurtain"), 0.7f, 0.02f) << "no spring back";
    EXPECT_FALSE(RoomComponent<Level007Curtain>("LeftCurtain").opened());

    // Pulled the wrong way it keeps its full width.
    Draw("RightCurtain", -1.0f);
    EXPECT_FLOAT_EQ(Width("RightCurtain"), 1.0f);

    // Gathered far enough, it stops taking the finger and draws itself in to 0.3.
    const engine::Vec2 again = PointOf("LeftCurtain");
    DragFrom(again, {-0.4f, 0}, 12, false);
    auto& left = RoomComponent<Level007Curtain>("LeftCurtain");
    EXPECT_TRUE(left.opened());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("LeftCurtain").enabled());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/OpenLeftCurtain").IsSolved());
    ReleaseAt(again + engine::Vec2{-0.4f, 0});
    Seconds(1.1f);
    EXPECT_NEAR(Width("LeftCurtain"), Level007Curtain::GATHERED_SCALE, 1e-3f);

    // With the right curtain still across, the door stays shut however it is asked.
    TapRoom("Door");
    RoomComponent<Level007Door>("Door").TryOpen();
    EXPECT_FALSE(room()->doorsOpening());
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("Door").enabled());
}

TEST_F(Level007Test, BothCurtainsGatheredOpenTheDoor) {
    Draw("RightCurtain", 0.8f);
    Draw("LeftCurtain", -0.8f);
    EXPECT_TRUE(RoomComponent<Level007Curtain>("RightCurtain").opened());
    EXPECT_FALSE(room()->doorsOpening()) << "the door is asked once the cloth is gathered";
    Seconds(1.1f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Door").enabled()) << "the corridor takes the taps now";
    EXPECT_EQ(StateOf(7), 2);
}

}  // namespace
}  // namespace room_test
