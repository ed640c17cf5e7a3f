// Tile pictures: what a tap does, swaps and quarter turns, the start-up shuffle and why every
// shuffled picture can be put right.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "game/puzzles/search.hpp"
#include "game/puzzles/tile_picture.hpp"

namespace {

using namespace Game::Puzzles;
using Kind = TilePictureModel::Move::Kind;
using Action = TileSelection::Action;

// Exercises tile pictures from the single move up to the whole shuffle. A state holds, by cell,
// which tile lies there and how many quarter turns it has, and a cell is right only when both fit.
// TileSelection turns taps into moves and keeps just the selected cell between them, and the model
// applies those moves. Shuffled pictures are then put right by DirectSolution, whose length is
// compared with what the search finds.
TEST(TilePictureTest, ATurnedTileIsNotInPlaceUntilItHasTurnedRound) {
    const TilePictureModel model({0, 1, 2, 3}, true);
    auto state = model.SolvedState();
    state = model.Apply(state, {Kind::Turn, 2, 2});
    EXPECT_FALSE(model.Valid(state, 2)) << "the right tile, turned";
    EXPECT_FALSE(model.IsSolved(state));
    for (int k = 0; k < 3; ++k) state = model.Apply(state, {Kind::Turn, 2, 2});
    EXPECT_TRUE(model.IsSolved(state)) << "four quarter turns: upright again";

    // A swap carries each tile's turn with it.
    state = model.Apply(state, {Kind::Turn, 0, 0});
    state = model.Apply(state, {Kind::Swap, 0, 3});
    // Each entry is cell:tile, with a mark for a quarter turn. Tile 0 was turned in cell 0 and
    // keeps the mark in cell 3; a turn tied to the cell would have given 0:3' instead.
    EXPECT_EQ(model.ToString(state), "0:3 1:1 2:2 3:0'");

    const TilePictureModel flat({0, 1, 2}, false);
    EXPECT_EQ(flat.Apply(flat.SolvedState(), {Kind::Turn, 1, 1}), flat.SolvedState()) << "no turning without it";
}

TEST(TilePictureTest, TapsSelectSwapAndOnTheSelectedTileTurnOrDeselect) {
    struct Case {
        bool turning;
        std::vector<int> taps;
        std::vector<Action> answers;
        int selectedAfter;
    };
    // An answer other than Selected leaves nothing selected, so in the last case the second tap on
    // 1 starts a new selection instead of acting on the old one.
    const Case cases[] = {
        {true, {4, 4}, {Action::Selected, Action::Turned}, -1},     // no way to cancel: it turns
        {false, {4, 4}, {Action::Selected, Action::Deselected}, -1},
        {true, {4, 1}, {Action::Selected, Action::Swapped}, -1},
        {false, {4, 1, 1}, {Action::Selected, Action::Swapped, Action::Selected}, 1},
    };
    for (const Case& c : cases) {
        TileSelection selection(c.turning);
        std::vector<Action> answers;
        TileSelection::Answer last;
        for (int tap : c.taps) answers.push_back((last = selection.Tap(tap)).action);
        EXPECT_EQ(answers, c.answers) << (c.turning ? "turning" : "swapping only");
        EXPECT_EQ(selection.selected(), c.selectedAfter);
    }
    TileSelection selection(true);
    selection.Tap(4);
    const auto swap = selection.Tap(1);
    // The move names the cell tapped first, then the second.
    EXPECT_EQ(swap.move, (TilePictureModel::Move{Kind::Swap, 4, 1}));
}

TEST(TilePictureTest, TheShuffleRepeatsFromItsSeedAndEveryResultCanBePutRight) {
    const TilePictureModel model({0, 1, 2, 3, 4, 5, 6, 7, 8}, true);
    bool someTileLeftInPlace = false;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Each shuffle gets its own generator started from the same seed, so both see the same
        // draws.
        engine::Random a(seed), b(seed);
        const auto shuffled = model.Shuffle(model.SolvedState(), a);
        ASSERT_EQ(shuffled, model.Shuffle(model.SolvedState(), b));
        auto sorted = shuffled.tiles;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "no tile lost or doubled";
        for (int turn : shuffled.turns) ASSERT_TRUE(turn >= 0 && turn < 4);
        // Gathered over all the seeds, since a single shuffle may well leave no tile at home.
        for (int cell = 0; cell < 9; ++cell)
            someTileLeftInPlace |= shuffled.tiles[static_cast<size_t>(cell)] == cell;

        const auto solution = model.DirectSolution(shuffled);
        EXPECT_TRUE(model.IsSolved(Play(model, shuffled, solution))) << "seed " << seed << ": " << model.ToString(shuffled);
        // Nine tiles need at most 8 swaps, because the last one falls into place by itself, and at
        // most 3 quarter turns each, 27 in all.
        EXPECT_LE(solution.size(), 8u + 27u);
    }
    EXPECT_TRUE(someTileLeftInPlace) << "the shuffle may leave tiles where they belong (turned or not)";
}

TEST(TilePictureTest, EveryArrangementOfASmallPictureIsReachableAndTheDirectSolutionIsShortest) {
    // Swaps reach every order of the tiles and turns every turn: 4! x 4^4 arrangements.
    const TilePictureModel model({0, 1, 2, 3}, true);
    const auto all = ReachableStates(model, model.SolvedState());
    ASSERT_TRUE(all.complete);
    EXPECT_EQ(all.states.size(), 24u * 256u);
    // Each Solve is a search of its own over up to 6144 states, so every 97th state is compared,
    // 64 of them.
    for (size_t k = 0; k < all.states.size(); k += 97) {
        const auto& s = all.states[k];
        EXPECT_EQ(model.DirectSolution(s).size(), Solve(model, s).moves.size()) << model.ToString(s);
    }
    const TilePictureModel flat({0, 1, 2}, false);
    // Without turning only the order of the tiles counts: 3! = 6.
    EXPECT_EQ(ReachableStates(flat, flat.SolvedState()).states.size(), 6u);
}

TEST(TilePictureTest, AOneTilePictureShufflesWithoutHanging) {
    const TilePictureModel model({0}, true);
    engine::Random random(9);
    // A single tile has no other cell to swap with, so a shuffle that kept drawing until it found
    // a different one would never end. Its turn may still change, which is why only the tiles are
    // compared before the solution is played.
    const auto shuffled = model.Shuffle(model.SolvedState(), random);
    EXPECT_EQ(shuffled.tiles, (std::vector<int>{0}));
    EXPECT_TRUE(model.IsSolved(Play(model, shuffled, model.DirectSolution(shuffled))));
}

}  // namespace
