// The tower on the scale: which stack takes a block, where a dropped block goes, the needle, and the
// shortest way to stack all five blocks on the pan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/search.hpp"
#include "game/puzzles/tower_scale.hpp"

namespace {

using Game::Puzzles::TowerScaleModel;

// Five blocks of sizes 5 (widest) to 1, all on the left stack, widest at the bottom.
TowerScaleModel LeftTower() {
    return TowerScaleModel({{5, 0.5f}, {4, 0.4f}, {3, 0.4f}, {2, 0.3f}, {1, 0.3f}}, {{0, 1, 2, 3, 4}, {}, {}});
}

TEST(TowerScaleTest, AllFiveBlocksReachThePanInThirtyOneMovesAtBest) {
    const TowerScaleModel tower = LeftTower();
    ASSERT_TRUE(tower.Problems().empty()) << testing::PrintToString(tower.Problems());
    const auto result = Solve(tower, tower.SolvedState());
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.moves.size(), 31u) << "2^5 - 1 moves, never a block on a smaller one";
    const auto end = Play(tower, tower.SolvedState(), result.moves);
    EXPECT_EQ(tower.ToString(end), "0:\n1: 5 4 3 2 1\n2:\n");
    // Every reachable arrangement can still be finished.
    const auto all = ReachableStates(tower, tower.SolvedState());
    EXPECT_EQ(all.states.size(), 243u) << "each block on any of three stacks, always in size order";
}

TEST(TowerScaleTest, ABlockLiesOnlyOnAnEmptyStackOrALargerBlock) {
    const TowerScaleModel tower({{3, 1}, {2, 1}, {2, 1}, {1, 1}, {4, 1}}, {{0, 1}, {2}, {4, 3}});
    const auto s = tower.SolvedState();
    EXPECT_FALSE(tower.CanPush(s, 1, 1)) << "equal sizes do not stack";
    EXPECT_TRUE(tower.CanPush(s, 1, 3));
    EXPECT_FALSE(tower.CanPush(s, 2, 1)) << "the top of stack 2 is the smallest block";
    EXPECT_EQ(tower.Apply(s, {0, 1}), s) << "a refused move changes nothing";
    EXPECT_EQ(tower.Apply(s, {2, 0}), (TowerScaleModel::State{{0, 1, 3}, {2}, {4}}));
}

TEST(TowerScaleTest, ADropGoesToTheFirstStackInRangeThatTakesItOrBack) {
    const TowerScaleModel tower({{3, 1}, {2, 1}, {1, 1}, {4, 1}, {5, 1}}, {{3, 1}, {0}, {4}});
    const auto s = tower.SolvedState();
    struct Case {
        int from;
        std::vector<bool> inRange;
        int stack;
    };
    const Case cases[] = {
        {0, {true, true, false}, 0},   // its own stack and a legal one: its own comes first
        {0, {false, true, true}, 1},   // the middle takes it (2 on 3)
        {0, {false, false, true}, 2},  // 2 on 5
        {2, {false, true, false}, -1}, // 5 on 3 is refused: it goes back
        {0, {false, false, false}, -1},
        {1, {true, false, false}, -1}, // 3 on 2 is refused
    };
    for (const Case& c : cases) {
        const auto dropped = tower.Drop(s, c.from, c.inRange);
        EXPECT_EQ(dropped.stack, c.stack) << "from " << c.from << " " << testing::PrintToString(c.inRange);
        if (c.stack < 0) {
            EXPECT_EQ(dropped.state, s) << "a refused block is back on top of its own stack";
        }
    }
    const TowerScaleModel emptyLeft({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{}, {0, 1, 2, 3, 4}, {}});
    EXPECT_EQ(emptyLeft.Drop(emptyLeft.SolvedState(), 0, {true, true, true}).stack, -1) << "an empty stack lifts nothing";
}

TEST(TowerScaleTest, ThePanCountsExactlyFiveAndTheNeedleFollowsIt) {
    EXPECT_FLOAT_EQ(TowerScaleModel::NeedleAngle(0), 80.0f);
    EXPECT_FLOAT_EQ(TowerScaleModel::NeedleAngle(1), 48.0f);
    EXPECT_FLOAT_EQ(TowerScaleModel::NeedleAngle(5), -80.0f);
    const TowerScaleModel six({{6, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}}, {{0}, {1, 2, 3, 4, 5}, {}});
    EXPECT_TRUE(six.IsSolved(six.SolvedState())) << "five on the pan, whatever lies elsewhere";
    EXPECT_FALSE(six.IsSolved({{}, {0, 1, 2, 3, 4, 5}, {}})) << "six is not five";
    EXPECT_FLOAT_EQ(LeftTower().StackHeight(LeftTower().SolvedState(), 0), 1.9f);
    EXPECT_FLOAT_EQ(TowerScaleModel::PushDepth(3), -0.3f);
}

TEST(TowerScaleTest, LayoutFaultsAreNamed) {
    const TowerScaleModel tower({{1, 1}, {2, 1}, {3, 1}}, {{0, 0}, {7}, {}});
    EXPECT_EQ(tower.Problems(), (std::vector<std::string>{"block 0 is placed twice", "stack 1: block 7 does not exist",
                                                          "block 1 is on no stack", "block 2 is on no stack",
                                                          "3 blocks: the pan needs 5"}));
}

}  // namespace
