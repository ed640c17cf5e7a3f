// Rings of digits and of balls: the shift and its undoing, shared cells, the start-up shuffles and
// their undoing by the player's own presses, and which boards a pair of rings can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "game/puzzles/hex_grid.hpp"
#include "game/puzzles/rotating_rings.hpp"
#include "game/puzzles/search.hpp"

namespace {

using namespace Game::Puzzles;
using Ring = RotatingRingsModel::Ring;
constexpr int NONE = RotatingRingsModel::NO_PIECE;

// Sixteen cells in a 4 x 4 square (index column + 4 * row) and nine rings, one around every 2 x 2
// block, each ring going counter-clockwise from its bottom-left cell. Every piece is different, so a
// piece in the wrong cell always shows.
RotatingRingsModel NineRings() {
    std::vector<int> required(16);
    std::iota(required.begin(), required.end(), 10);
    std::vector<Ring> rings;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int c = column + 4 * row;
            rings.push_back({{c, c + 1, c + 5, c + 4}});
        }
    return RotatingRingsModel(required, rings);
}

bool Legal(const RotatingRingsModel& model, const RotatingRingsModel::State& state, int ring) {
    const auto moves = model.Moves(state);
    return std::find(moves.begin(), moves.end(), ring) != moves.end();
}

TEST(RotatingRingsTest, EachCellTakesThePieceOfTheNextCellAndShiftingBackUndoesIt) {
    const RotatingRingsModel model(std::vector<int>(6, 0), {{{1, 3, 4, 0}}});
    const RotatingRingsModel::State s = {10, 11, 12, 13, 14, 15};
    // Cell 1 takes cell 3's piece, 3 takes 4's, 4 takes 0's, 0 takes 1's; cells 2 and 5 stay.
    EXPECT_EQ(model.Shift(s, 0), (RotatingRingsModel::State{11, 13, 12, 14, 10, 15}));
    EXPECT_EQ(model.ShiftBack(s, 0), (RotatingRingsModel::State{14, 10, 12, 11, 13, 15}));
    EXPECT_EQ(model.PieceSources(0), (std::vector<int>{3, 4, 0, 1}));
    EXPECT_EQ(model.RingPermutation(0).ToString(), "(0 4 3 1)");

    const RotatingRingsModel nine = NineRings();
    const auto solved = nine.SolvedState();
    for (int ring = 0; ring < 9; ++ring) {
        EXPECT_EQ(nine.Shift(nine.ShiftBack(solved, ring), ring), solved) << "ring " << ring;
        EXPECT_EQ(nine.ShiftBack(nine.Shift(solved, ring), ring), solved) << "ring " << ring;
        auto s4 = solved;
        for (int k = 0; k < 4; ++k) s4 = nine.Shift(s4, ring);
        EXPECT_EQ(s4, solved) << "four shifts bring a ring of four round";
    }
}

TEST(RotatingRingsTest, TheDigitShuffleIsUndoneBySevenPressesInReverseOrder) {
    const RotatingRingsModel model = NineRings();
    ASSERT_TRUE(model.Problems().empty());
    auto state = model.SolvedState();
    for (int ring : LEVEL048_SHUFFLE_RINGS) state = model.ShiftBack(state, ring);
    EXPECT_FALSE(model.IsSolved(state)) << model.ToString(state);

    const std::vector<int> presses = {1, 0, 3, 1, 8, 2, 0};
    std::vector<int> reversed(LEVEL048_SHUFFLE_RINGS.rbegin(), LEVEL048_SHUFFLE_RINGS.rend());
    EXPECT_EQ(presses, reversed);
    for (size_t k = 0; k < presses.size(); ++k) {
        EXPECT_FALSE(model.IsSolved(state)) << "solved early, after " << k << " presses";
        ASSERT_TRUE(Legal(model, state, presses[k]));
        state = model.Apply(state, presses[k]);
    }
    EXPECT_TRUE(model.IsSolved(state)) << model.ToString(state);
}

TEST(RotatingRingsTest, AnySeededShuffleOfTheDigitRingsIsSolvedByTheSearch) {
    const RotatingRingsModel model = NineRings();
    // A shift changes at most four cells, so a quarter of the wrong cells never overestimates.
    auto estimate = [&](const RotatingRingsModel::State& s) {
        int wrong = 0;
        for (int cell = 0; cell < 16; ++cell) wrong += s[static_cast<size_t>(cell)] != model.required()[static_cast<size_t>(cell)];
        return (wrong + 3) / 4;
    };
    for (std::uint64_t seed : {3ull, 4ull, 5ull}) {
        const auto start = model.Scramble(seed, 3);
        const auto result = SolveGuided(model, start, estimate, {.maxStates = 500000});
        ASSERT_TRUE(result.solved) << "seed " << seed << ": " << model.ToString(start);
        EXPECT_LE(result.moves.size(), 3u * 3u) << "each scramble step is undone by three shifts at most";
        EXPECT_TRUE(model.IsSolved(Play(model, start, result.moves)));
    }
}

TEST(RotatingRingsTest, OnlyCellsOnARingAreTestedAndASharedCellMovesWithEitherRing) {
    // Rings {0 1 2} and {2 3 4} share cell 2; cell 5 is on no ring.
    const RotatingRingsModel model({1, 2, 3, 4, 5, 6}, {{{0, 1, 2}}, {{2, 3, 4}}});
    auto s = model.SolvedState();
    s[5] = 9;
    EXPECT_TRUE(model.IsSolved(s)) << "the board is tested through its rings only";

    const auto left = model.Shift(s, 0);
    const auto right = model.Shift(s, 1);
    EXPECT_EQ(left[1], 3) << "cell 1 took the shared cell's piece";
    EXPECT_EQ(right[4], 3) << "cell 4 took it the other way round";
    EXPECT_EQ(left[2], 1);
    EXPECT_EQ(right[2], 4);
    EXPECT_FALSE(model.IsSolved(left));
    EXPECT_FALSE(model.IsSolved(right));
}

TEST(RotatingRingsTest, TwoRingsReachOnlyTheBoardsTheirPermutationsAllow) {
    // Two rings of five sharing two cells: every shift is an even permutation (a 5-cycle), so a
    // board with two pieces swapped can never be reached, whereas every scramble can be solved.
    const RotatingRingsModel model({0, 1, 2, 3, 4, 5, 6, 7}, {{{0, 1, 2, 3, 4}}, {{3, 2, 5, 6, 7}}});
    for (int ring = 0; ring < 2; ++ring) EXPECT_TRUE(model.RingPermutation(ring).IsEven());
    const auto all = ReachableStates(model, model.SolvedState());
    ASSERT_TRUE(all.complete);
    EXPECT_EQ(all.states.size(), 20160u) << "the even half of the 8! boards";
    auto swapped = model.SolvedState();
    std::swap(swapped[0], swapped[1]);
    EXPECT_FALSE(Solve(model, swapped).solved);

    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const auto start = model.Scramble(seed, 12);
        const auto result = Solve(model, start);
        EXPECT_TRUE(result.solved) << "seed " << seed << ": " << model.ToString(start);
    }
}

// The ball board: a hexagon of 19 cells, ordered so that the cells the shuffle turns around
// (4, 14, 8, 10, 9) are among the seven inner ones.
struct BallBoard {
    HexGrid grid;
    RotatingRingsModel model;
};

BallBoard MakeBallBoard() {
    std::vector<HexPoint> inner = {{0, 0}};
    for (HexDirection d : HEX_DIRECTIONS) inner.push_back(Offset(d));
    std::vector<HexPoint> outer;
    for (int q = -2; q <= 2; ++q)
        for (int r = -2; r <= 2; ++r)
            if (std::abs(q + r) <= 2 && std::max({std::abs(q), std::abs(r), std::abs(q + r)}) == 2) outer.push_back({q, r});
    std::vector<HexPoint> points(19);
    const int innerSlots[] = {4, 8, 9, 10, 14, 5, 12};
    std::vector<bool> taken(19, false);
    for (int k = 0; k < 7; ++k) {
        points[static_cast<size_t>(innerSlots[k])] = inner[static_cast<size_t>(k)];
        taken[static_cast<size_t>(innerSlots[k])] = true;
    }
    size_t next = 0;
    for (size_t i = 0; i < 19; ++i)
        if (!taken[i]) points[i] = outer[next++];
    HexGrid grid = HexGrid::FromPoints(points);
    std::vector<Ring> rings;
    for (int cell = 0; cell < grid.cellCount(); ++cell)
        if (grid.IsInner(cell)) rings.push_back({grid.Neighbours(cell), cell});
    // Blue 0, green 1, red 2; three outer cells stay empty.
    std::vector<int> required(19);
    for (int cell = 0; cell < 19; ++cell) required[static_cast<size_t>(cell)] = cell % 3;
    for (int empty : {0, 7, 18}) required[static_cast<size_t>(empty)] = NONE;
    return {grid, RotatingRingsModel(required, rings)};
}

TEST(RotatingRingsTest, TheBallShuffleTurnsLikeATapAndFiveTapsUndoEachStep) {
    const BallBoard board = MakeBallBoard();
    const RotatingRingsModel& model = board.model;
    ASSERT_EQ(model.rings().size(), 7u);
    ASSERT_TRUE(model.Problems().empty());
    auto state = model.SolvedState();
    std::vector<int> shuffleRings;
    for (int centre : LEVEL050_SHUFFLE_CENTRES) {
        const int ring = model.RingAround(centre);
        ASSERT_GE(ring, 0) << "cell " << centre << " has six neighbours";
        shuffleRings.push_back(ring);
        state = model.Shift(state, ring);  // the same direction as a tap
    }
    EXPECT_FALSE(model.IsSolved(state));
    for (auto it = shuffleRings.rbegin(); it != shuffleRings.rend(); ++it)
        for (int tap = 0; tap < 5; ++tap) {
            ASSERT_TRUE(Legal(model, state, *it)) << "the centre holds a ball: " << model.ToString(state);
            state = model.Apply(state, *it);
        }
    EXPECT_TRUE(model.IsSolved(state)) << model.ToString(state);
}

TEST(RotatingRingsTest, ATapOnAnEmptyOrEdgeCellTurnsNothing) {
    const BallBoard board = MakeBallBoard();
    const RotatingRingsModel& model = board.model;
    EXPECT_EQ(model.RingAround(0), -1) << "an edge cell has fewer than six neighbours";
    auto state = model.SolvedState();
    const int ring = model.RingAround(4);
    EXPECT_TRUE(Legal(model, state, ring));
    state[4] = NONE;
    EXPECT_FALSE(Legal(model, state, ring)) << "no ball in the tapped cell";
    // An empty place in the ring shifts like a ball.
    auto gap = model.SolvedState();
    const int first = model.rings()[static_cast<size_t>(ring)].cells[0];
    const int second = model.rings()[static_cast<size_t>(ring)].cells[1];
    gap[static_cast<size_t>(second)] = NONE;
    EXPECT_EQ(model.Shift(gap, ring)[static_cast<size_t>(first)], NONE);
}

TEST(RotatingRingsTest, AuthoringFaultsAreNamed) {
    const RotatingRingsModel model({0, 0, 0}, {{{0}}, {{0, 3}}, {{1, 2, 1}}, {{0, 1}, 7}});
    EXPECT_EQ(model.Problems(), (std::vector<std::string>{
                                    "ring 0: 1 cell, a ring needs two or more",
                                    "ring 1: cell 3 does not exist",
                                    "ring 2: cell 1 is in the ring twice",
                                    "ring 3: centre 7 does not exist",
                                }));
    EXPECT_TRUE(model.Moves(model.SolvedState()).empty()) << "a faulty ring cannot be pressed";
    EXPECT_EQ(model.Shift({1, 2, 3}, 1), (RotatingRingsModel::State{1, 2, 3}));
}

}  // namespace
