// Room 52: the authored tower proved solvable (and not in a handful of moves), then played with
// real drags: a block let go over a smaller one springs back onto its own stack, an empty stack
// lifts nothing, the needle follows the pan, the hint always points at a move of a shortest way
// from where the blocks lie, and the fifth block on the pan sinks the scale and opens the door.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level052/level052_controller.hpp"
#include "game/levels/level052/level052_stack.hpp"
#include "game/puzzles/search.hpp"
#include "game/puzzles/tower_scale.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level052::Level052Controller;
using Game::Levels::Level052::Level052Stack;
using Tower = Game::Puzzles::TowerScaleModel;

const char* const STACKS[] = {"StackLeft", "Scale/Weigh/StackMiddle", "StackRight"};

TEST(Level052TemplateTest, ADaVinciRoomWithItsOneHint) {
    ExpectRoomTemplate("templates/levels/level052.json", Game::LevelController::LevelType::DaVinci, {"StackTower"});
}

class Level052Test : public RoomTest {
protected:
    int Level() const override { return 52; }
    Level052Controller& controller() { return RoomComponent<Level052Controller>("Controller"); }
    // Presses on stack `from`, carries its top block over stack `to` and lets go.
    void Carry(int from, int to) {
        const engine::Vec2 start = PointOf(STACKS[from]);
        const float dx = Room(STACKS[to]).transform().position().x - Room(STACKS[from]).transform().position().x;
        DragFrom(start, {dx, 0.5f});
        Seconds(0.3f);
    }
    float NeedleAngle() {
        float z = Room("Gauge/Needle").transform().localEulerAngles().z;
        while (z > 180.0f) z -= 360.0f;
        return z;
    }
};

TEST_F(Level052Test, TheAuthoredTowerIsSolvableInThirteenMoves) {
    const Tower model = controller().Model();
    EXPECT_TRUE(model.Problems().empty()) << model.Problems().front();
    const auto way = Game::Puzzles::Solve(model, controller().State());
    ASSERT_TRUE(way.solved);
    EXPECT_EQ(way.moves.size(), 13u) << "the pan's base block must come off first";
    // Every state the blocks can reach still leads to the pan: no wrong move leaves the room stuck.
    for (const Tower::State& state : Game::Puzzles::ReachableStates(model, controller().State()).states)
        EXPECT_TRUE(Game::Puzzles::Solve(model, state).solved) << model.ToString(state);
}

TEST_F(Level052Test, WrongMovesSpringBackAndAnEmptyStackLiftsNothing) {
    const Tower::State start = controller().State();
    Carry(0, 2);  // block 2 onto block 1: refused
    EXPECT_EQ(controller().State(), start);
    EXPECT_GE(Playing("Drop"), 1);
    EXPECT_NEAR(Room("StackLeft/Block2").transform().position().x, Room("StackLeft").transform().position().x, 1e-3f)
        << "back on its own stack";
    EXPECT_NEAR(Room("StackLeft/Block2").transform().localPosition().y, 0.58f, 1e-3f);

    Carry(2, 0);  // block 1 onto block 2: taken
    EXPECT_EQ(controller().State()[0].size(), 3u);
    EXPECT_TRUE(controller().State()[2].empty());
    const Tower::State now = controller().State();
    Carry(2, 1);  // the empty stack
    EXPECT_EQ(controller().State(), now);
    EXPECT_EQ(RoomComponent<Level052Stack>("StackRight").lifted(), nullptr);
}

TEST_F(Level052Test, TheNeedleFollowsThePanAndTheHintTheShortestWay) {
    EXPECT_NEAR(NeedleAngle(), Tower::NeedleAngle(2), 0.5f);
    Carry(1, 2);  // block 3 onto the smaller block 1: refused, back onto the pan
    Carry(2, 0);  // block 1 onto block 2
    Carry(1, 2);  // block 3 onto the empty right stack
    Seconds(0.2f);
    EXPECT_NEAR(NeedleAngle(), Tower::NeedleAngle(1), 0.5f);

    const auto way = Game::Puzzles::Solve(controller().Model(), controller().State());
    ASSERT_TRUE(way.solved);
    const Tower::Move next = way.moves.front();
    EXPECT_NEAR(Room("Hints/StackTower/From").transform().position().x, Room(STACKS[next.from]).transform().position().x, 1e-3f);
    EXPECT_NEAR(Room("Hints/StackTower/To").transform().position().x, Room(STACKS[next.to]).transform().position().x, 1e-3f);
}

TEST_F(Level052Test, TheFifthBlockOnThePanSinksTheScaleAndOpensTheDoor) {
    const auto way = Game::Puzzles::Solve(controller().Model(), controller().State());
    ASSERT_TRUE(way.solved);
    for (const Tower::Move& move : way.moves) Carry(move.from, move.to);
    EXPECT_TRUE(controller().completed());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/StackTower").IsSolved());
    EXPECT_FALSE(RoomComponent<Level052Stack>("StackLeft").enabled());
    Seconds(0.2f);
    EXPECT_NEAR(NeedleAngle(), Tower::NeedleAngle(5), 0.5f);
    Seconds(0.6f);
    EXPECT_NEAR(Room("Scale/Weigh").transform().localPosition().y, Level052Controller::PAN_Y, 1e-3f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(52), 2);
}

}  // namespace
}  // namespace room_test
