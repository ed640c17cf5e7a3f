// Memory pairs: a match only on the first cell's link, a miss hides both, a matched pair stays and
// takes no taps, one-way links never match from the partner's side, and authoring faults are named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/memory_pairs.hpp"
#include "game/puzzles/search.hpp"

namespace {

using Game::Puzzles::MemoryPairsModel;

TEST(MemoryPairsTest, TapsShowMatchAndMiss) {
    const MemoryPairsModel model({1, 0, 3, 2});
    struct Step {
        int tap;
        const char* after;  // '#' matched, 'o' open, '.' hidden
    };
    const Step steps[] = {
        {0, "o..."}, {2, "...."},  // a miss hides both
        {3, "...o"}, {2, "..##"},  // partner first: its link points back, so it matches
        {2, "..##"},               // a matched cell takes no taps
        {1, ".o##"}, {1, ".o##"},  // the open cell again: nothing
        {0, "####"},
    };
    MemoryPairsModel::State state = model.InitialState();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        state = model.Apply(state, step.tap);
        EXPECT_EQ(model.ToString(state), step.after);
    }
    EXPECT_TRUE(model.IsSolved(state));
    EXPECT_TRUE(model.Moves(state).empty());
}

TEST(MemoryPairsTest, AOneWayLinkMatchesOnlyFromItsOwnSide) {
    // Cell 0 links to 1, but 1 links to 2: 0 then 1 matches; 1 then 0 does not.
    const MemoryPairsModel model({1, 2, 1});
    EXPECT_TRUE(model.Matches(0, 1));
    EXPECT_FALSE(model.Matches(1, 0));
    const auto state = model.Apply(model.Apply(model.InitialState(), 1), 0);
    EXPECT_EQ(model.ToString(state), "...");
}

TEST(MemoryPairsTest, AuthoringFaultsAreNamed) {
    struct Case {
        std::vector<int> links;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {{1, 0, 3, 2}, {}},
        {{1, 2, 1}, {"cell 0 links to 1, whose link is 2 (a pair links both ways)"}},
        {{0, MemoryPairsModel::NONE}, {"cell 0 links to itself", "cell 1 has no partner"}},
        {{5, 0}, {"cell 0 links to 5, off the board", "cell 1 links to 0, whose link is 5 (a pair links both ways)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(MemoryPairsModel(c.links).Problems(), c.problems);
}

TEST(MemoryPairsTest, SoundLinksAreSolvableAndBrokenOnesAreNot) {
    const MemoryPairsModel sound({3, 4, 5, 0, 1, 2});
    const auto solved = Game::Puzzles::Solve(sound, sound.InitialState());
    ASSERT_TRUE(solved.solved);
    EXPECT_EQ(solved.moves.size(), 6u) << "two taps a pair";
    const MemoryPairsModel broken({1, 2, 1, 4, 3});
    EXPECT_FALSE(Game::Puzzles::Solve(broken, broken.InitialState()).solved);
}

}  // namespace
