// Room 11: the bow's aim and flight as tables, the authored room proved hittable, then the room
// through real input: the shooting area waits for the bow, a miss only costs the arrow, the hit
// cuts the rope, the box breaks on the floor and its key opens the padlock.
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level011/level011_bow_area.hpp"
#include "game/levels/level011/level011_bow_model.hpp"
#include "game/levels/level011/level011_lock.hpp"
#include "game/levels/level011/level011_rope.hpp"
#include "game/ui/inventory/ui_inventory.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

TEST(Level011TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level011.json", Game::LevelController::LevelType::Egypt,
                       {"TakeBow", "ShootRope", "TakeKey", "UseKey"});
}

using Game::Levels::Level011::Level011BowArea;
using Game::Levels::Level011::Level011Rope;
using BowModel = Game::Levels::Level011::Level011BowModel;

TEST(Level011BowModelTest, TheAimFollowsTheVerticalDragWithinItsLimits) {
    struct Case {
        float press, move, aim;
    };
    const Case cases[] = {
        {35, 0, 35},    {35, 150, 50},  // a tenth of a degree per screen unit up
        {35, -100, 25},                 // down turns it the other way
        {35, 900, 80},  {35, -900, 10},  // held at the limits
    };
    for (const Case& c : cases) EXPECT_NEAR(BowModel::AimAngle(c.press, c.move, {10, 80}), c.aim, 1e-4f) << c.move;
    EXPECT_NEAR(BowModel::AimAngle(35, 900, {80, 10}), 80, 1e-4f) << "limits the wrong way round still bound it";

    const engine::Vec2 end = BowModel::FlightEnd({1, 2}, 90);
    EXPECT_NEAR(end.x, 1, 1e-4f);
    EXPECT_NEAR(end.y, 12, 1e-4f);
    EXPECT_NEAR(BowModel::FlightEnd({0, 0}, 0).x, 10, 1e-4f);
}

TEST(Level011BowModelTest, AFlightPieceHitsTheRopeOnlyWhereItCrossesIt) {
    const engine::Rect rope{4.8f, 2, 0.4f, 3};  // x 4.8..5.2, y 2..5
    struct Case {
        engine::Vec2 a, b;
        bool hits;
    };
    const Case cases[] = {
        {{0, 3}, {10, 3}, true},     // straight through
        {{0, 3}, {4.7f, 3}, false},  // stops short
        {{4, 0}, {6, 8}, true},      // a fast step that jumps from one side to the other
        {{0, 6}, {10, 6}, false},    // above it
        {{5, 0}, {5, 1.9f}, false},  // straight up, short of it
        {{5, 3}, {5, 4}, true},      // wholly inside
        {{0, 0}, {4.8f, 2}, true},   // just touching its corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(BowModel::SegmentHits(c.a, c.b, rope), c.hits) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    EXPECT_FALSE(BowModel::HittingAngle({-20, 0}, rope, {0, 90}).has_value()) << "out of reach of a 10-unit flight";
    const std::optional<float> up = BowModel::HittingAngle({5, -5}, rope, {10, 90});
    ASSERT_TRUE(up.has_value());
    EXPECT_NEAR(*up, 88.3f, 0.5f);
}

class Level011Test : public RoomTest {
protected:
    int Level() const override { return 11; }
    Level011BowArea& area() { return RoomComponent<Level011BowArea>("BowArea"); }
    Level011Rope& rope() { return RoomComponent<Level011Rope>("Rope"); }
    // Screen units are pixels of this 540x960 screen: a world unit is 50 of them.
    static constexpr float PIXELS_PER_UNIT = 50.0f;
    void Shoot(float screenUnitsUp) { DragFrom(PointOf("BowArea"), {0, screenUnitsUp / PIXELS_PER_UNIT}, 10); }
    void TakeBow() {
        TapRoom("BowItem");
        Seconds(2.0f);
    }
};

TEST_F(Level011Test, TheAuthoredRopeCanBeHitFromTheBowButNotAtTheFirstAim) {
    TakeBow();
    PressAt(PointOf("BowArea"));
    const engine::Vec2 origin = Room("BowArea/Arrow").transform().position().XY();
    engine::Rect trigger;
    ASSERT_TRUE(rope().TriggerBounds(trigger));
    const std::optional<float> angle = BowModel::HittingAngle(origin, trigger, area().aimLimits);
    ASSERT_TRUE(angle.has_value()) << "no aim within the limits reaches the rope";
    EXPECT_FALSE(BowModel::SegmentHits(origin, BowModel::FlightEnd(origin, area().startAngle), trigger))
        << "the first shot should need aiming";
    ReleaseAt(PointOf("BowArea"));
}

TEST_F(Level011Test, TheAreaWaitsForTheBowAndAMissOnlyCostsTheArrow) {
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("BowArea").enabled()) << "no shooting before the bow is taken";
    TakeBow();
    ASSERT_TRUE(area().open());
    PressAt(PointOf("BowArea"));
    EXPECT_TRUE(Room("BowArea/Bow").activeSelf());
    EXPECT_TRUE(Room("BowArea/Arrow").activeSelf());
    EXPECT_GE(Playing("Load"), 1);
    ReleaseAt(PointOf("BowArea"));
    EXPECT_TRUE(area().flying());
    EXPECT_GE(Playing("Shot"), 1);
    Seconds(0.4f);
    EXPECT_FALSE(area().flying());
    EXPECT_FALSE(Room("BowArea/Arrow").activeSelf()) << "the missed arrow is gone";
    EXPECT_FALSE(rope().cut());

    // Aimed too high, past the rope: another miss; the aim is kept for the next press.
    Shoot(400);
    Seconds(0.4f);
    EXPECT_FALSE(rope().cut());
    EXPECT_NEAR(area().aim(), 75, 0.5f);
    Shoot(-250);
    Seconds(0.4f);
    EXPECT_TRUE(rope().cut());
}

TEST_F(Level011Test, TheHitCutsTheRopeTheBoxBreaksAndItsKeyOpensThePadlock) {
    TakeBow();
    Shoot(150);
    Seconds(0.35f);
    ASSERT_TRUE(rope().cut());
    EXPECT_GE(Playing("Snap"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/ShootRope").IsSolved());
    EXPECT_TRUE(area().closed());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("BowArea").enabled());
    EXPECT_FALSE(Room("BowArea/Bow").activeSelf());
    auto* bar = Game::UI::Inventory::UIInventory::Current(*world);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CellWithEntity(&RoomComponent<Game::Items::Entity>("BowItem")), nullptr) << "the bow leaves the bar";
    Seconds(0.35f);
    EXPECT_TRUE(rope().boxBroken());
    EXPECT_GE(Playing("BreakBox"), 1);
    EXPECT_FALSE(Room("Box").activeSelf());
    EXPECT_TRUE(Room("BrokenBox").activeSelf());
    EXPECT_NEAR(Room("Box").transform().localPosition().y, Level011Rope::BOX_FLOOR_Y, 1e-3f);

    TapRoom("Key");
    Seconds(2.0f);
    Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
    TapRoom("Padlock");
    EXPECT_TRUE(RoomComponent<Game::Levels::Level011::Level011Lock>("Padlock").unlocked());
    EXPECT_GE(Playing("Unlock"), 1);
    Seconds(0.3f);
    EXPECT_FALSE(room()->doorsOpening()) << "still fading";
    Seconds(0.15f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_FALSE(Room("Padlock").activeSelf());
    EXPECT_EQ(StateOf(11), 2);
}

}  // namespace
}  // namespace room_test
