// The plan behind the turn hints: whatever the player presses, the plan's presses solve the board
// from where it stands, a stray press is undone before the rest, and the steps group the presses.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "game/puzzles/rotating_rings.hpp"
#include "game/puzzles/turn_plan.hpp"

namespace turn_plan_test {
namespace {

using namespace Game::Puzzles;

// Nine overlapping rings of four over a 4 x 4 square, every piece different.
RotatingRingsModel SquareOfRings() {
    std::vector<int> required(16);
    std::iota(required.begin(), required.end(), 10);
    std::vector<RotatingRingsModel::Ring> rings;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int c = column + 4 * row;
            rings.push_back({{c, c + 1, c + 5, c + 4}});
        }
    return RotatingRingsModel(required, rings);
}

RotatingRingsModel::State Play(const RotatingRingsModel& model, RotatingRingsModel::State state, const TurnPlan& plan) {
    for (int ring : plan.presses()) state = model.Apply(state, ring);
    return state;
}

TEST(TurnPlanTest, WhateverThePlayerPressesThePlanSolvesTheBoardFromThere) {
    const RotatingRingsModel model = SquareOfRings();
    const std::vector<int> shuffle = {0, 2, 8, 1, 3, 0, 1};
    RotatingRingsModel::State shuffled = model.SolvedState();
    for (int ring : shuffle) shuffled = model.ShiftBack(shuffled, ring);
    const std::vector<int> periods(9, 4);

    struct Case {
        std::string name;
        std::vector<int> presses;
    };
    const std::vector<Case> cases = {
        {"on track", {1, 0, 3}},
        {"two wrong turns", {5, 6}},
        {"a right turn, then astray", {1, 4, 4, 7}},
        {"one ring all the way round", {5, 5, 5, 5}},
        {"astray, back, on again", {5, 5, 5, 5, 1, 0}},
        {"the stray turn's undoing half done", {6, 6, 2}},
        {"the whole undoing, then more", {1, 0, 3, 1, 8, 2, 0, 4}},
    };
    for (const Case& c : cases) {
        TurnPlan plan({shuffle.rbegin(), shuffle.rend()}, periods);
        RotatingRingsModel::State board = shuffled;
        for (int ring : c.presses) {
            const int expected = plan.Next();
            const size_t before = plan.presses().size();
            board = model.Apply(board, ring);
            plan.Pressed(ring);
            if (ring == expected) EXPECT_EQ(plan.presses().size(), before - 1) << c.name;
            else EXPECT_EQ(plan.Next(), ring) << c.name << ": the stray turn is undone first";
            EXPECT_TRUE(model.IsSolved(Play(model, board, plan))) << c.name << " after ring " << ring;
        }
    }
}

TEST(TurnPlanTest, StepsAreRunsOfOneMoveAndAnEmptyPlanHasNoNextPress) {
    TurnPlan plan({9, 9, 9, 9, 9, 4, 4, 4, 4, 4}, {1, 1, 1, 1, 6, 1, 1, 1, 1, 6});
    plan.Pressed(9);
    plan.Pressed(8);  // no period known: a press that changes nothing
    ASSERT_EQ(plan.Steps().size(), 2u);
    EXPECT_EQ(plan.Steps()[0].move, 9);
    EXPECT_EQ(plan.Steps()[0].presses, 4);
    plan.Pressed(4);  // astray: five more taps of 4 undo it
    ASSERT_EQ(plan.Steps().size(), 3u);
    EXPECT_EQ(plan.Steps()[0].move, 4);
    EXPECT_EQ(plan.Steps()[0].presses, 5);

    TurnPlan done({}, {});
    EXPECT_TRUE(done.done());
    EXPECT_EQ(done.Next(), TurnPlan::NONE);
}

}  // namespace
}  // namespace turn_plan_test
