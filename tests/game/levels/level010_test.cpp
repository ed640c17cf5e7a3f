// Room 10: the pull rings' rules as a table, the authored slots proved pullable, then the room
// with a real finger: a ring let go above the bottom returns, one pulled to the bottom stays and
// counts, the missing ring hung on its handle, and the door once both are down together.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level010/level010_controller.hpp"
#include "game/levels/level010/level010_handle.hpp"
#include "game/levels/level010/level010_ring.hpp"
#include "game/levels/level010/level010_rings_model.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level010::Level010Controller;
using Game::Levels::Level010::Level010Ring;
using Game::Levels::Level010::Level010RingsModel;

TEST(Level010RingsModelTest, PullCountsAndReturn) {
    const engine::Vec2 border{-0.3f, 1.2f};
    struct Case {
        float movement, y;
        bool counts;
    };
    const Case cases[] = {
        {0, 1.2f, false},       {-1.0f, 0.2f, false},
        {-1.4f, -0.2f, true},   // within 0.1 of the bottom
        {-1.39f, -0.19f, false},
        {-5.0f, -0.3f, true},   // no further than the bottom
        {2.0f, 1.2f, false},    // nor above the top
    };
    for (const Case& c : cases) {
        const float y = Level010RingsModel::Pull(1.2f, c.movement, border);
        EXPECT_NEAR(y, c.y, 1e-5f) << c.movement;
        EXPECT_EQ(Level010RingsModel::Counts(y, border), c.counts) << c.movement;
    }
    EXPECT_NEAR(Level010RingsModel::ReturnTime(1.2f, 0.2f), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(Level010RingsModel::ReturnTime(1.2f, 1.2f), 0);
    EXPECT_FLOAT_EQ(Level010RingsModel::ReturnTime(1.2f, 1.5f), 0) << "never a negative time";

    EXPECT_TRUE(Level010RingsModel::AllPulled({true, true}));
    EXPECT_FALSE(Level010RingsModel::AllPulled({true, false}));
    EXPECT_FALSE(Level010RingsModel::AllPulled({})) << "no rings, no door";
}

TEST(Level010TemplateTest, AnEnglandRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level010.json", Game::LevelController::LevelType::England,
                       {"PullLeftRing", "TakeRing", "HangRing", "PullRightRing"});
}

class Level010Test : public RoomTest {
protected:
    int Level() const override { return 10; }
    void SetUp() override {
        RoomTest::SetUp();
        // Room 10 is where the game first asks for a rating.
        if (ui().GetCurrentDialog()) {
            Seconds(0.5f);
            Tap("Dialogs/RateDialog/LaterButton");
            Seconds(1.0f);
        }
        ASSERT_EQ(ui().GetCurrentDialog(), nullptr);
    }
    float RingY(const std::string& ring) { return Room(ring).transform().localPosition().y; }
    // Grips the ring and pulls it by `dy`; the finger stays down unless `release`.
    engine::Vec2 Pull(const std::string& ring, float dy, bool release = true) {
        const engine::Vec2 from = PointOf(ring);
        DragFrom(from, {0, dy}, 12, release);
        return from + engine::Vec2{0, dy};
    }
    void HangRing() {
        TapRoom("RingItem");
        Seconds(2.0f);
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom("RightHandle");
        Frames(2);
    }
    Level010Controller& lock() { return RoomComponent<Level010Controller>("Lock"); }
};

TEST_F(Level010Test, EachAuthoredRingCanBePulledToWhereItCounts) {
    for (const char* path : {"LeftRing", "RightRing"}) {
        const Level010Ring& ring = RoomComponent<Level010Ring>(path);
        const float hanging = Room(path).transform().localPosition().y;
        const engine::Vec2 border = ring.moveBorder;
        EXPECT_NEAR(hanging, border.y, 1e-4f) << path << " hangs at the top of its slot";
        EXPECT_FALSE(Level010RingsModel::Counts(hanging, border)) << path;
        EXPECT_TRUE(Level010RingsModel::Counts(Level010RingsModel::Pull(hanging, -100, border), border)) << path;
    }
    EXPECT_FALSE(Room("RightRing").activeSelf()) << "the right ring is the one to find";
}

TEST_F(Level010Test, ARingLetGoAboveTheBottomReturnsAndOneAtTheBottomStaysButAloneOpensNothing) {
    const engine::Vec2 halfway = Pull("LeftRing", -0.9f, false);
    EXPECT_NEAR(RingY("LeftRing"), 0.3f, 0.02f);
    ReleaseAt(halfway);
    Seconds(0.1f);
    EXPECT_GT(RingY("LeftRing"), 0.3f);
    EXPECT_LT(RingY("LeftRing"), 1.2f) << "(1.2 - 0.3) x 0.2 s: still on its way";
    Seconds(0.1f);
    EXPECT_NEAR(RingY("LeftRing"), 1.2f, 1e-3f);
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/PullLeftRing").IsSolved());

    const engine::Vec2 held = Pull("LeftRing", -2.0f, false);
    EXPECT_GE(Playing("Drag"), 1) << "the ring's slide sounds";
    ReleaseAt(held);
    Seconds(1.0f);
    EXPECT_NEAR(RingY("LeftRing"), -0.3f, 1e-3f) << "it stays at the bottom";
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PullLeftRing").IsSolved());
    EXPECT_FALSE(lock().unlocked()) << "the right ring is still missing";

    // The missing ring's empty handle can be pulled at all it likes: nothing moves.
    Pull("RightHandle", -2.0f);
    EXPECT_FALSE(lock().unlocked());
    EXPECT_EQ(Playing("Unlock"), 0);
}

TEST_F(Level010Test, BothRingsDownTogetherUnlockTheDoorEvenAfterOneWasLetUpAgain) {
    Pull("LeftRing", -2.0f);
    HangRing();
    ASSERT_TRUE(Room("RightRing").activeSelf());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("RightHandle").enabled()) << "the hung ring takes the finger";

    // The left ring pulled back up (it returns) while the right one goes down: not yet.
    Pull("LeftRing", 2.0f);
    Seconds(0.5f);
    Pull("RightRing", -2.0f);
    Seconds(0.5f);
    EXPECT_FALSE(lock().unlocked());
    EXPECT_NEAR(RingY("RightRing"), -0.3f, 1e-3f);

    Pull("LeftRing", -2.0f, false);
    EXPECT_TRUE(lock().unlocked()) << "both down at once";
    EXPECT_GE(Playing("Unlock"), 1);
    for (const char* ring : {"LeftRing", "RightRing"}) {
        EXPECT_FALSE(RoomComponent<Level010Ring>(ring).enabled()) << ring;
        EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>(std::string("Hints/Pull") + ring).IsSolved()) << ring;
    }
    Seconds(0.9f);
    EXPECT_FALSE(room()->doorsOpening());
    Seconds(0.2f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(10), 2);
}

}  // namespace
}  // namespace room_test
