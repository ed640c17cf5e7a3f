// Linked toggles: a tap switches the button and its links, taps undo themselves, the elimination
// finds taps exactly when the breadth-first search finds a way, and bad links are reported.
#include <gtest/gtest.h>

#include <vector>

#include "game/puzzles/linked_toggles.hpp"
#include "game/puzzles/search.hpp"

namespace {

using Game::Puzzles::LinkedTogglesModel;

// Treats a board as a bit mask in which bit b is button b, and a tap as flipping a fixed set of
// bits. Small boards pin down single taps, then a table runs the elimination and the search from
// the same all-on state and replays the elimination's taps to see that they work. The last tests
// cover a board where each state can be solved, and links that must be reported.
TEST(LinkedTogglesTest, ATapSwitchesTheButtonAndItsLinksOnlyOneWay) {
    const LinkedTogglesModel model({{1}, {}, {0, 1}});
    EXPECT_EQ(model.Apply(0b000, 0), 0b011u);
    EXPECT_EQ(model.Apply(0b000, 1), 0b010u) << "a link from 0 to 1 is not one from 1 to 0";
    // Tap 2 flips bits 2, 0 and 1, so 101 becomes 010 and then 101 again.
    EXPECT_EQ(model.Apply(model.Apply(0b101, 2), 2), 0b101u) << "a second tap undoes the first";
    EXPECT_EQ(model.AllOn(), 0b111u);
    EXPECT_EQ(model.ToString(LinkedTogglesModel::State{0b101}), "101");
}

// Each board: whether all-off can be reached from all-on. The elimination must agree with the
// search, and its taps must really switch everything off.
TEST(LinkedTogglesTest, TheEliminationAgreesWithTheSearchFromAllOn) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> links;
        bool solvable;
    };
    // Solvable here speaks of all-on only. With three buttons each linked to both others, any tap
    // flips all three, so one tap solves the board although a state such as 001 could never be
    // cleared.
    const Case cases[] = {
        {"independent buttons", {{}, {}, {}}, true},
        {"a row of five, each with its neighbours", {{1}, {0, 2}, {1, 3}, {2, 4}, {3}}, true},
        {"a ring of one-way links: every tap switches two, so an odd count stays odd", {{1}, {2}, {0}}, false},
        {"three buttons, each with both others", {{1, 2}, {0, 2}, {0, 1}}, true},
        {"a pair linked both ways beside a lone one", {{1}, {0}, {}}, true},
        {"room 47's towers", {{5, 4}, {4, 5}, {3}, {0}, {3}, {2}}, true},
    };
    for (const Case& c : cases) {
        const LinkedTogglesModel model(c.links);
        EXPECT_TRUE(model.Problems().empty()) << c.what;
        const auto search = Game::Puzzles::Solve(model, model.AllOn());
        EXPECT_EQ(search.solved, c.solvable) << c.what;
        const auto taps = model.TapsToSolve(model.AllOn());
        ASSERT_EQ(taps.has_value(), c.solvable) << c.what;
        if (!taps) continue;
        LinkedTogglesModel::State state = model.AllOn();
        for (int b : *taps) state = model.Apply(state, b);
        EXPECT_TRUE(model.IsSolved(state)) << c.what;
        // The elimination need not give the fewest taps: on the board just named, one tap and
        // three taps both end all-off. The breadth-first way is the lower bound.
        EXPECT_LE(search.moves.size(), taps->size()) << c.what;
    }
}

TEST(LinkedTogglesTest, EveryStateOfAFullRankBoardIsSolvable) {
    const LinkedTogglesModel model({{5, 4}, {4, 5}, {3}, {0}, {3}, {2}});
    // Order does not matter and a repeated tap cancels, so six buttons give 2^6 = 64 sets of taps;
    // reaching 64 states means that each set leads to a different one.
    EXPECT_EQ(Game::Puzzles::ReachableStates(model, model.AllOn()).states.size(), 64u);
    for (LinkedTogglesModel::State s = 0; s < 64; ++s) EXPECT_TRUE(model.TapsToSolve(s).has_value()) << model.ToString(s);
}

TEST(LinkedTogglesTest, BadLinksAreReported) {
    EXPECT_EQ(LinkedTogglesModel({{3}, {}}).Problems().size(), 1u) << "no button 3";
    EXPECT_EQ(LinkedTogglesModel({{0}, {}}).Problems().size(), 1u) << "a link to itself";
    EXPECT_EQ(LinkedTogglesModel({{1, 1}, {}}).Problems().size(), 1u) << "twice the same link";
    // All 33 link lists are empty, so the one problem can only come from the number of buttons.
    EXPECT_EQ(LinkedTogglesModel(std::vector<std::vector<int>>(33)).Problems().size(), 1u) << "too many buttons";
}

}  // namespace
