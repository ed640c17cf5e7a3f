// Room 15: the loose bricks. Taking the stick makes dust trickle from them; the stick used on them
// breaks them open, and the key behind them opens the door through room 5's lock.
#include <gtest/gtest.h>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level005/level005_lock.hpp"
#include "game/levels/level015/level015_bricks.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

TEST(Level015TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level015.json", Game::LevelController::LevelType::Egypt,
                       {"TakeStick", "UseStick", "TakeKey", "UseKey"});
}

using Game::Levels::Level015::Level015Bricks;

class Level015Test : public RoomTest {
protected:
    int Level() const override { return 15; }
    void SelectCell1() { Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot"); }
    bool Solved(const std::string& hint) { return RoomComponent<Game::Hints::HintAdapter>("Hints/" + hint).IsSolved(); }
};

TEST_F(Level015Test, BricksTappedBareHandedOnlyWobbleAndSettleWhereTheyWere) {
    const engine::Vec3 rest = Room("Bricks").transform().localPosition();
    for (int tap = 0; tap < 3; ++tap) {
        TapRoom("Bricks");
        Seconds(0.1f);  // tapped again mid-wobble
    }
    Seconds(0.5f);
    const engine::Vec3 now = Room("Bricks").transform().localPosition();
    EXPECT_NEAR(now.x, rest.x, 1e-4f);
    EXPECT_NEAR(now.y, rest.y, 1e-4f);
    EXPECT_FALSE(RoomComponent<Level015Bricks>("Bricks").broken());
    EXPECT_FALSE(Room("Hole").activeSelf());
}

TEST_F(Level015Test, TheStickRaisesDustThenBreaksTheBricksAndTheKeyOpensTheDoor) {
    EXPECT_FALSE(Room("Dust").activeSelf());
    TapRoom("Stick");
    Frames(2);
    EXPECT_TRUE(Room("Dust").activeSelf()) << "taking the stick shakes dust from the loose bricks";
    EXPECT_TRUE(Solved("TakeStick"));
    Seconds(2.0f);
    EXPECT_FALSE(Room("Dust").activeSelf()) << "the dust settles";

    // Tried on the lock first: nothing happens and the stick stays selected for the bricks.
    SelectCell1();
    TapRoom("Lock");
    EXPECT_FALSE(RoomComponent<Game::Levels::Level005::Level005Lock>("Lock").unlocked());
    TapRoom("Bricks");
    EXPECT_TRUE(RoomComponent<Level015Bricks>("Bricks").broken());
    EXPECT_GE(Playing("Hit"), 1);
    EXPECT_TRUE(Solved("UseStick"));
    EXPECT_TRUE(Room("Hole").activeSelf());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Bricks").enabled());

    TapRoom("Hole/Key");
    EXPECT_TRUE(Solved("TakeKey"));
    Seconds(2.0f);
    SelectCell1();
    TapRoom("Lock");
    EXPECT_TRUE(Solved("UseKey"));
    Seconds(1.05f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(15), 2);
}

}  // namespace
}  // namespace room_test
