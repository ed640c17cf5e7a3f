// Room 58 through real input: a sword follows its slant as it is pulled and springs back unless it
// reaches the top, both out drop the shield and show the key; the chest slides aside only when let
// go far enough left (also when the drag starts on its padlock); forcing the padlock only jolts it,
// the key frees the chain, the crowbar levers it off and the handle from the chest opens the door.
// The room's chain of items, whatever the order of the player's steps, can always be finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"
#include "game/levels/level058/level058_chain.hpp"
#include "game/levels/level058/level058_chest.hpp"
#include "game/levels/level058/level058_shield.hpp"
#include "game/levels/level058/level058_sword.hpp"
#include "game/puzzles/item_chain.hpp"
#include "game/puzzles/search.hpp"
#include "game/ui/inventory/ui_cell.hpp"
#include "game/ui/inventory/ui_inventory.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level058::Level058Chain;
using Game::Levels::Level058::Level058Chest;
using Game::Levels::Level058::Level058Shield;
using Game::Levels::Level058::Level058Sword;
using Game::Puzzles::ItemChainModel;

TEST(Level058TemplateTest, ADaVinciRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level058.json", Game::LevelController::LevelType::DaVinci,
                       {"PullLeftSword", "PullRightSword", "TakeKey", "UnlockChest", "SlideChest", "TakeCrowbar",
                        "BreakChain", "TakeHandle", "FitHandle"});
}

// The room's steps as counted facts: what each tap, drag or use needs and gives, the wrong uses
// (the crowbar on the padlock) included. No order of steps may leave the door shut for good.
ItemChainModel RoomChain() {
    const std::vector<std::string> facts = {"leftSword", "rightSword", "key", "padlock", "chainFree", "chestSlid",
                                            "crowbar", "chestOpen", "handle", "door"};
    enum { LEFT, RIGHT, KEY, PADLOCK, FREE, SLID, CROWBAR, OPEN, HANDLE, DOOR };
    using A = ItemChainModel::Action;
    const std::vector<A> actions = {
        {"pull left sword", {{LEFT, 1, 1}}, {{LEFT, -1}}},
        {"pull right sword", {{RIGHT, 1, 1}}, {{RIGHT, -1}}},
        {"take key", {{LEFT, 0, 0}, {RIGHT, 0, 0}, {KEY, 0, 0}, {PADLOCK, 1, 1}}, {{KEY, 1}}},
        {"key on keyhole", {{KEY, 1, 1}, {PADLOCK, 1, 1}}, {{KEY, -1}, {PADLOCK, -1}, {FREE, 1}}},
        {"slide chest", {{SLID, 0, 0}}, {{SLID, 1}}},
        {"take crowbar", {{SLID, 1, 1}, {CROWBAR, 0, 0}, {OPEN, 0, 0}}, {{CROWBAR, 1}}},
        {"crowbar on padlock", {{CROWBAR, 1, 1}, {PADLOCK, 1, 1}}, {}},
        {"crowbar on chain", {{CROWBAR, 1, 1}, {FREE, 1, 1}, {OPEN, 0, 0}}, {{CROWBAR, -1}, {OPEN, 1}, {HANDLE, 1}}},
        {"handle on door", {{HANDLE, 1, 1}}, {{HANDLE, -1}, {DOOR, 1}}},
    };
    ItemChainModel::State start(facts.size(), 0);
    start[LEFT] = start[RIGHT] = start[PADLOCK] = 1;
    return ItemChainModel(facts, actions, {{DOOR, 1}}, start);
}

TEST(Level058ChainTest, EveryOrderOfStepsCanStillOpenTheDoor) {
    const ItemChainModel chain = RoomChain();
    const auto all = Game::Puzzles::ReachableStates(chain, chain.SolvedState());
    ASSERT_TRUE(all.complete);
    for (const auto& state : all.states)
        EXPECT_TRUE(Game::Puzzles::Solve(chain, state).solved) << "stuck at " << chain.ToString(state);
    EXPECT_EQ(Game::Puzzles::Solve(chain, chain.SolvedState()).moves.size(), 8u);
}

class Level058Test : public RoomTest {
protected:
    int Level() const override { return 58; }
    engine::Vec3 Local(const std::string& path) { return Room(path).transform().localPosition(); }
    void Take(const std::string& path) {
        TapRoom(path);
        Seconds(2.5f);
    }
    Game::UI::Inventory::UIInventory* bar() { return Game::UI::Inventory::UIInventory::Current(*world); }
    bool InBar(const std::string& path) { return bar()->CellWithEntity(&RoomComponent<Game::Items::Entity>(path)) != nullptr; }
    // Selects the item's cell and taps the target.
    void Use(const std::string& item, const std::string& target) {
        auto* cell = bar()->CellWithEntity(&RoomComponent<Game::Items::Entity>(item));
        ASSERT_NE(cell, nullptr) << item << " is not in the bar";
        if (!cell->Selected()) cell->Select();
        TapRoom(target);
    }
    void Pull(const std::string& sword, float up, int steps = 12) { DragFrom(PointOf(sword), {0, up}, steps); }
    void PullBothSwords() {
        Pull("SwordLeft", 1.8f);
        Pull("SwordRight", 1.8f);
        Seconds(1.2f);
    }
};

TEST_F(Level058Test, ASwordFollowsItsSlantAndComesOutOnlyAtTheTop) {
    auto& sword = RoomComponent<Level058Sword>("SwordLeft");
    const engine::Vec2 at = PointOf("SwordLeft");
    DragFrom(at, {0, 0.8f}, 8, false);
    const float height = (Local("SwordLeft").y - sword.verticalLimits.x) / (sword.verticalLimits.y - sword.verticalLimits.x);
    EXPECT_NEAR(height, 0.5f, 0.05f);
    EXPECT_NEAR(Local("SwordLeft").x, sword.fromX + (sword.toX - sword.fromX) * height, 1e-3f) << "x goes with the height";
    ReleaseAt(at + engine::Vec2{0, 0.8f});
    Seconds(0.5f);
    EXPECT_NEAR(Local("SwordLeft").y, sword.verticalLimits.x, 1e-3f) << "let go half way it slides back";
    EXPECT_NEAR(Local("SwordLeft").x, sword.fromX, 1e-3f);
    EXPECT_FALSE(sword.pulledOut());

    Pull("SwordLeft", 1.8f);
    EXPECT_TRUE(sword.pulledOut());
    EXPECT_GE(Playing("HitMetal"), 1);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PullLeftSword").IsSolved());
    Seconds(1.1f);
    EXPECT_FALSE(Room("SwordLeft").activeInHierarchy()) << "it flew off and vanished";
    EXPECT_FALSE(RoomComponent<Level058Shield>("Shield").dropped()) << "one sword still pins the shield";
    EXPECT_FALSE(Room("Key").activeInHierarchy());

    Pull("SwordRight", 1.8f);
    Seconds(0.35f);
    EXPECT_GE(Playing("Hit"), 1) << "the shield hits the floor 0.3 s into its drop";
    Seconds(0.7f);
    EXPECT_NEAR(Local("Shield").y, Level058Shield::DROP_Y, 1e-3f);
    EXPECT_TRUE(Room("Key").activeInHierarchy());
}

TEST_F(Level058Test, TheChestSlidesAsideOnlyWhenLetGoFarEnoughLeft) {
    auto& chest = RoomComponent<Level058Chest>("Chest");
    const float y = Local("Chest").y;
    // Grabbed by its padlock (which takes the press), let go short of the mark: back it goes.
    DragFrom(PointOf("Chest/Padlock/Keyhole"), {-2.0f, 0}, 10);
    EXPECT_NEAR(Local("Chest").y, y, 1e-4f) << "a sideways drag keeps the chest on the floor";
    Seconds(0.5f);
    EXPECT_NEAR(Local("Chest").x, chest.horizontalLimits.y, 1e-3f);
    EXPECT_FALSE(chest.slid());
    // Past the mark: it slides on to its left end and stays.
    DragFrom(PointOf("Chest"), {-2.4f, 0}, 10);
    EXPECT_TRUE(chest.slid());
    EXPECT_GE(Playing("Creak"), 1);
    Seconds(0.6f);
    EXPECT_NEAR(Local("Chest").x, chest.horizontalLimits.x, 1e-3f);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SlideChest").IsSolved());
    DragFrom(PointOf("Chest"), {2.0f, 0}, 10);
    Seconds(0.5f);
    EXPECT_NEAR(Local("Chest").x, chest.horizontalLimits.x, 1e-3f) << "once aside it takes no more drags";
}

TEST_F(Level058Test, ThePadlockOnlyJoltsUntilTheKeyAndThenTheChainAndTheHandleOpenTheRoom) {
    PullBothSwords();
    Take("Key");
    DragFrom(PointOf("Chest"), {-2.6f, 0}, 10);
    Seconds(0.6f);
    Take("Crowbar");
    ASSERT_TRUE(InBar("Key"));
    ASSERT_TRUE(InBar("Crowbar"));

    // The chain is out of reach while locked; the crowbar on the padlock only jolts it.
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Chest/Chain").enabled());
    Use("Crowbar", "Chest/Padlock/Keyhole");
    Seconds(0.3f);
    EXPECT_NE(Room("Chest/Padlock").transform().localEulerAngles().z, 0.0f) << "it jolts";
    Seconds(1.0f);
    const float settled = Room("Chest/Padlock").transform().localEulerAngles().z;
    EXPECT_NEAR(std::min(settled, 360.0f - settled), 0.0f, 1e-2f) << "and settles back";
    EXPECT_TRUE(Room("Chest/Padlock").activeInHierarchy());
    EXPECT_TRUE(InBar("Crowbar")) << "forcing the padlock costs nothing";

    Use("Key", "Chest/Padlock/Keyhole");
    EXPECT_FALSE(InBar("Key"));
    EXPECT_GE(Playing("Unlock"), 1);
    Seconds(0.6f);
    EXPECT_FALSE(Room("Chest/Padlock").activeInHierarchy());
    EXPECT_TRUE(RoomComponent<Level058Chain>("Chest/Chain").freed());

    Use("Crowbar", "Chest/Chain");
    EXPECT_TRUE(RoomComponent<Level058Chain>("Chest/Chain").chestOpen());
    EXPECT_GE(Playing("HitChain"), 1);
    EXPECT_TRUE(Room("Chest/Handle").activeInHierarchy());
    Take("Chest/Handle");
    Use("Chest/Handle", "Socket");
    EXPECT_TRUE(Room("Socket/HandlePlaced").activeInHierarchy());
    EXPECT_EQ(StateOf(58), 1);
    Seconds(1.1f);
    EXPECT_EQ(StateOf(58), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
