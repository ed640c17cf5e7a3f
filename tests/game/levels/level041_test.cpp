// Room 41 through real input: the hat jolts and tips back to show the key, the chest is pulled out
// and only the key opens it (then it slides aside with the ring inside), only the ring lets the
// skull's chain down, and the chain (room 2's pull chain) opens the door only when pulled all the way.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"
#include "game/levels/level002/level002_chain.hpp"
#include "game/levels/level041/level041_cap.hpp"
#include "game/levels/level041/level041_chest.hpp"
#include "game/levels/level041/level041_chest_entity.hpp"
#include "game/levels/level041/level041_skull.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level041::Level041Cap;
using Game::Levels::Level041::Level041ChestEntity;
using Game::Levels::Level041::Level041Skull;

TEST(Level041TemplateTest, ASteampunkRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level041.json", Game::LevelController::LevelType::Steampunk,
                       {"TapHat", "TakeKey", "DragChest", "OpenChest", "TakeRing", "UseRing", "PullChain"});
}

class Level041Test : public RoomTest {
protected:
    int Level() const override { return 41; }
    bool Solved(const std::string& hint) { return RoomComponent<Game::Hints::HintAdapter>("Hints/" + hint).IsSolved(); }
    void Take(const std::string& path) {
        TapRoom(path);
        Seconds(2.0f);  // into the bar
    }
    void UseFirstItemOn(const std::string& target) {
        Tap("Screens/GameScreen/InventoryBar/Cells/Cell1/Slot");
        TapRoom(target);
    }
    float LocalX(const std::string& path) { return Room(path).transform().localPosition().x; }
    void TakeKeyFromTheHat() {
        TapRoom("Hat");
        Seconds(0.5f);
        Take("OpenedHat/Key");
    }
};

TEST_F(Level041Test, TheHatJoltsSidewaysThenTipsBackToShowTheKey) {
    const float restX = LocalX("Hat");
    EXPECT_FALSE(Room("OpenedHat").activeSelf());
    TapRoom("Hat");
    EXPECT_TRUE(Solved("TapHat"));
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Hat").enabled()) << "a second tap goes nowhere";
    Seconds(0.08f);
    EXPECT_GT(std::abs(LocalX("Hat") - restX), 0.01f) << "jolting sideways";
    Seconds(0.3f);
    EXPECT_FALSE(Room("Hat").activeSelf());
    EXPECT_TRUE(Room("OpenedHat").activeSelf());
    Take("OpenedHat/Key");
    EXPECT_TRUE(Solved("TakeKey"));
    EXPECT_FALSE(Room("OpenedHat/Key").activeSelf());
}

TEST_F(Level041Test, OnlyTheKeyOpensTheChestWhichThenSlidesAsideWithTheRing) {
    auto& lock = RoomComponent<Level041ChestEntity>("Chest");
    // A tap without an item and a drag: the chest moves along the floor, still shut.
    TapRoom("Chest");
    EXPECT_FALSE(lock.opened());
    DragFrom(PointOf("Chest"), {1.5f, 0});
    EXPECT_TRUE(Solved("DragChest"));
    EXPECT_NEAR(LocalX("Chest"), -2.6f + 1.5f, 0.05f);
    EXPECT_FALSE(lock.opened());

    TakeKeyFromTheHat();
    // The key used on the skull is refused and stays in the bar.
    UseFirstItemOn("Skull");
    EXPECT_FALSE(RoomComponent<Level041Skull>("Skull").chainShown());
    EXPECT_FALSE(Room("Chain").activeSelf());

    TapRoom("Chest");  // the refused key is still selected
    EXPECT_TRUE(lock.opened());
    EXPECT_TRUE(Solved("OpenChest"));
    EXPECT_GE(Playing("Unlock"), 1);
    EXPECT_TRUE(Room("Chest/Ring").activeSelf());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Chest").enabled()) << "no more drags or items";
    Seconds(1.1f);
    EXPECT_NEAR(LocalX("Chest"), Level041ChestEntity::OPEN_X, 1e-3f);
    DragFrom(PointOf("Chest"), {-2.0f, 0});
    EXPECT_NEAR(LocalX("Chest"), Level041ChestEntity::OPEN_X, 1e-3f) << "an opened chest stays put";
}

TEST_F(Level041Test, TheRingLetsTheChainDownAndOnlyAFullPullOpensTheDoor) {
    TakeKeyFromTheHat();
    UseFirstItemOn("Chest");  // the chest can be opened where it stands, under the bench
    Seconds(1.1f);
    Take("Chest/Ring");
    EXPECT_TRUE(Solved("TakeRing"));
    UseFirstItemOn("Skull");
    EXPECT_TRUE(RoomComponent<Level041Skull>("Skull").chainShown());
    EXPECT_TRUE(Solved("UseRing"));
    ASSERT_TRUE(Room("Chain").activeSelf());
    Frames(2);

    const float top = Room("Chain").transform().localPosition().y;
    DragFrom(PointOf("Chain"), {0, -0.6f});  // half-way: springs back
    Seconds(0.6f);
    EXPECT_NEAR(Room("Chain").transform().localPosition().y, top, 1e-3f);
    EXPECT_EQ(StateOf(41), 1);
    EXPECT_FALSE(Solved("PullChain"));

    DragFrom(PointOf("Chain"), {0, -1.3f});
    EXPECT_TRUE(RoomComponent<Game::Levels::Level002::Level002Chain>("Chain").pulled());
    EXPECT_TRUE(Solved("PullChain"));
    Seconds(1.2f);
    EXPECT_EQ(StateOf(41), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
