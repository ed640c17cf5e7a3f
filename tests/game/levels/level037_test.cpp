// Room 37 is made of shared parts only: the cannon (room 17's push-aside piece), the crate's lid
// (room 28's sliding drawer), two key halves that join in the bar and the door's padlock (room 5's
// lock). Through real input: the bow cannot be taken while the cannon stands on it, the lid shows
// the bit as it slides, the joined key opens the door and a half alone does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level005/level005_lock.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

TEST(Level037TemplateTest, APirateRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level037.json", Game::LevelController::LevelType::Pirate,
                       {"PushCannon", "TakeBow", "OpenCrate", "TakeBit", "UseKey"});
}

class Level037Test : public RoomTest {
protected:
    int Level() const override { return 37; }
    void Take(const std::string& path) {
        TapRoom(path);
        Seconds(2.5f);  // into the bar (and joined)
    }
    void UseFirstItemOn(const std::string& target) {
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom(target);
    }
    void PushCannon() {
        DragFrom(PointOf("Cannon"), {2.0f, 0});
        Seconds(0.2f);
    }
    void OpenCrate() {
        TapRoom("Crate/Lid");
        Seconds(0.5f);
    }
};

TEST_F(Level037Test, TheCannonGuardsTheBowUntilPushedAside) {
    TapRoom("KeyBow");
    Seconds(0.5f);
    EXPECT_TRUE(Room("KeyBow").activeSelf()) << "the tap landed on the cannon";
    PushCannon();
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PushCannon").IsSolved());
    Take("KeyBow");
    EXPECT_FALSE(Room("KeyBow").activeSelf());
}

TEST_F(Level037Test, EitherHalfFirstTheJoinedKeyOpensTheDoor) {
    // The crate first, the cannon second: the order of the halves does not matter.
    EXPECT_FALSE(Room("Crate/KeyBit").activeSelf()) << "hidden under the lid";
    OpenCrate();
    EXPECT_TRUE(Room("Crate/KeyBit").activeSelf());
    Take("Crate/KeyBit");
    UseFirstItemOn("Lock");
    Seconds(1.5f);
    EXPECT_FALSE(RoomComponent<Game::Levels::Level005::Level005Lock>("Lock").unlocked()) << "half a key";
    EXPECT_EQ(StateOf(37), 1);

    PushCannon();
    Take("KeyBow");
    UseFirstItemOn("Lock");
    EXPECT_TRUE(RoomComponent<Game::Levels::Level005::Level005Lock>("Lock").unlocked());
    EXPECT_TRUE(Room("Lock/KeyInLock").activeSelf());
    Seconds(1.2f);
    EXPECT_EQ(StateOf(37), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
