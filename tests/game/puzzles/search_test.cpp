// The search, the scramble and the model shape, on the little sliding-tile puzzle of 3 x 2 tiles:
// its numbers are well known (360 arrangements reachable, half of all; the farthest 21 moves away).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "game/puzzles/permutation.hpp"
#include "game/puzzles/puzzle_model.hpp"
#include "game/puzzles/search.hpp"
#include "game/puzzles/square_grid.hpp"

namespace {

using namespace Game::Puzzles;

// Tiles 1..5 and the gap 0 on a 3 x 2 grid; a move slides the tile beside the gap into it.
class TileSlideModel {
public:
    using State = std::vector<int>;  // by cell index; 0 is the gap
    using Move = int;                // the cell whose tile slides into the gap

    State SolvedState() const { return {1, 2, 3, 4, 5, 0}; }
    State Apply(const State& s, const Move& from) const {
        State next = s;
        std::swap(next[static_cast<size_t>(from)], next[static_cast<size_t>(Gap(s))]);
        return next;
    }
    bool IsSolved(const State& s) const { return s == SolvedState(); }
    std::vector<Move> Moves(const State& s) const {
        std::vector<Move> moves;
        for (GridPoint n : GRID.Neighbours(GRID.PointAt(Gap(s)))) moves.push_back(GRID.Index(n));
        return moves;
    }
    std::size_t Hash(const State& s) const { return HashRange(s); }
    std::string ToString(const State& s) const {
        std::string text;
        for (int v : s) text += static_cast<char>('0' + v);
        return text;
    }
    std::string ToString(const Move& m) const { return "cell " + std::to_string(m); }

    // Tiles out of place, counted by how far each is from home: never more than the moves needed.
    int Distance(const State& s) const {
        int total = 0;
        for (int cell = 0; cell < GRID.cellCount(); ++cell) {
            const int tile = s[static_cast<size_t>(cell)];
            if (tile == 0) continue;
            const GridPoint at = GRID.PointAt(cell), home = GRID.PointAt(tile - 1);
            total += std::abs(at.column - home.column) + std::abs(at.row - home.row);
        }
        return total;
    }

    static constexpr SquareGrid GRID{3, 2};

private:
    static int Gap(const State& s) { return static_cast<int>(std::find(s.begin(), s.end(), 0) - s.begin()); }
};
static_assert(PuzzleModel<TileSlideModel>);

TEST(PuzzleSearchTest, BreadthFirstFindsTheShortestSolutionAndItSolves) {
    const TileSlideModel model;
    struct Case {
        TileSlideModel::State start;
        size_t length;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 0}, 0},
        {{1, 2, 3, 4, 0, 5}, 1},
        {{1, 2, 3, 0, 4, 5}, 2},
        {{0, 2, 3, 1, 4, 5}, 3},
    };
    for (const Case& c : cases) {
        const auto result = Solve(model, c.start);
        ASSERT_TRUE(result.solved) << model.ToString(c.start);
        EXPECT_FALSE(result.limitReached);
        EXPECT_EQ(result.moves.size(), c.length) << model.ToString(c.start) << ": " << ToString(model, result.moves);
        EXPECT_TRUE(model.IsSolved(Play(model, c.start, result.moves)));
    }
}

TEST(PuzzleSearchTest, HalfOfAllArrangementsAreReachableAndParityTellsWhich) {
    const TileSlideModel model;
    const auto reachable = ReachableStates(model, model.SolvedState());
    ASSERT_TRUE(reachable.complete);
    EXPECT_EQ(reachable.states.size(), 360u);

    // The farthest arrangement needs 21 moves, and the guided search agrees with breadth-first.
    const TileSlideModel::State& farthest = reachable.states.back();
    const auto plain = Solve(model, farthest);
    const auto guided = SolveGuided(model, farthest, [&](const TileSlideModel::State& s) { return model.Distance(s); });
    ASSERT_TRUE(plain.solved && guided.solved) << model.ToString(farthest);
    EXPECT_EQ(plain.moves.size(), 21u) << model.ToString(farthest);
    EXPECT_EQ(guided.moves.size(), 21u);
    EXPECT_LE(guided.statesSeen, plain.statesSeen);

    // An arrangement is reachable exactly when the tiles' permutation (with the gap as a sixth piece)
    // is as even as the number of steps the gap lies from its home corner.
    for (const auto& s : reachable.states) {
        std::vector<int> image(6);
        for (int cell = 0; cell < 6; ++cell) image[static_cast<size_t>(cell)] = s[static_cast<size_t>(cell)] == 0 ? 5 : s[static_cast<size_t>(cell)] - 1;
        const int gap = static_cast<int>(std::find(s.begin(), s.end(), 0) - s.begin());
        const GridPoint at = TileSlideModel::GRID.PointAt(gap);
        const bool gapEven = ((2 - at.column) + (1 - at.row)) % 2 == 0;
        EXPECT_EQ(Permutation::FromImage(image).IsEven(), gapEven) << model.ToString(s);
    }

    // Two tiles swapped cannot be solved: the search ends with every state seen and no answer.
    const auto swapped = Solve(model, {2, 1, 3, 4, 5, 0});
    EXPECT_FALSE(swapped.solved);
    EXPECT_FALSE(swapped.limitReached);
    EXPECT_EQ(swapped.statesSeen, 360u);
}

TEST(PuzzleSearchTest, LimitsStopTheSearchAndSaySo) {
    const TileSlideModel model;
    const TileSlideModel::State far = {0, 5, 4, 3, 2, 1};
    const auto fewStates = Solve(model, far, SearchLimits{.maxStates = 20});
    EXPECT_FALSE(fewStates.solved);
    EXPECT_TRUE(fewStates.limitReached);
    EXPECT_LE(fewStates.statesSeen, 20u);

    const auto shallow = Solve(model, {0, 2, 3, 1, 4, 5}, SearchLimits{.maxDepth = 2});
    EXPECT_FALSE(shallow.solved) << "three moves are needed";
    EXPECT_TRUE(shallow.limitReached);
    EXPECT_TRUE(Solve(model, {0, 2, 3, 1, 4, 5}, SearchLimits{.maxDepth = 3}).solved);

    const auto partial = ReachableStates(model, model.SolvedState(), 50);
    EXPECT_FALSE(partial.complete);
    EXPECT_EQ(partial.states.size(), 50u);

    // A goal of our own: the gap in the bottom-left corner.
    const auto gapHome = FindPath(model, model.SolvedState(), [](const TileSlideModel::State& s) { return s[0] == 0; });
    ASSERT_TRUE(gapHome.solved);
    EXPECT_EQ(gapHome.moves.size(), 3u);
}

TEST(PuzzleSearchTest, ScramblesRepeatFromTheirSeedAndAreMadeOfLegalMoves) {
    const TileSlideModel model;
    for (std::uint64_t seed : {1ull, 2ull, 77ull, 123456789ull}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto moves = ScrambleMoves(model, seed, 30);
        EXPECT_EQ(moves, ScrambleMoves(model, seed, 30));
        ASSERT_EQ(moves.size(), 30u);
        TileSlideModel::State state = model.SolvedState();
        TileSlideModel::State previous = state;
        for (size_t k = 0; k < moves.size(); ++k) {
            const auto legal = model.Moves(state);
            ASSERT_NE(std::find(legal.begin(), legal.end(), moves[k]), legal.end()) << "move " << k << " in " << model.ToString(state);
            const auto next = model.Apply(state, moves[k]);
            EXPECT_TRUE(k == 0 || next != previous) << "move " << k << " goes straight back";
            previous = state;
            state = next;
        }
        EXPECT_EQ(Scramble(model, seed, 30), state);
        EXPECT_TRUE(Solve(model, state).solved) << model.ToString(state);
    }
    EXPECT_NE(Scramble(model, 1, 30), Scramble(model, 2, 30));
    EXPECT_EQ(Scramble(model, 5, 0), model.SolvedState());
}

}  // namespace
