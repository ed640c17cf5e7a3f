// The coloured stones: what held and released stones count, the chain's submission, and the
// shortest way through a lock's steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/search.hpp"
#include "game/puzzles/stone_buttons.hpp"

namespace {

using Game::Puzzles::StoneButtonsModel;
using C = StoneButtonsModel::PuzzleColor;
using S = StoneButtonsModel::Submission;
using M = StoneButtonsModel::Move;

// Runs the coloured stones at two levels. Press and Release follow single stones and settle what a
// hold counts as, while Apply takes a whole gesture, a colour or a pull of the chain, which is
// what the search works with. Counts gather in the state's input, in the order red, blue, purple,
// until a pull compares them with the current step and clears them. A right pull moves on one
// step, a wrong one returns to step 0.
TEST(StoneButtonsTest, StonesHeldTogetherCountOnePurpleOnTheFirstRelease) {
    struct Case {
        const char* what;
        std::vector<std::string> events;  // "R" / "B" press that stone, "up" releases one
        std::array<int, 3> counted;
    };
    // After R, B, up the count is already 0, 0, 1, and the second up must add nothing, or the same
    // hold would also leave a stray red or blue.
    const Case cases[] = {
        {"red, red", {"R", "up", "R", "up"}, {2, 0, 0}},
        {"red held, blue pressed, blue up first, red up last", {"R", "B", "up", "up"}, {0, 0, 1}},
        {"blue held, red pressed", {"B", "R", "up", "up"}, {0, 0, 1}},
        {"a release without a press", {"up"}, {0, 0, 0}},
        {"blue, then both", {"B", "up", "B", "R", "up", "up"}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        StoneButtonsModel::State s;
        // An "up" names no stone because Release takes no colour: which of two held stones rises
        // first makes no difference.
        for (const std::string& e : c.events)
            s = e == "up" ? StoneButtonsModel::Release(s) : StoneButtonsModel::Press(s, e == "R" ? C::Red : C::Blue);
        EXPECT_EQ(s.input, c.counted) << c.what;
        EXPECT_EQ(s.performed, C::None) << c.what;
    }
}

TEST(StoneButtonsTest, TheChainSubmitsExactCountsAndAWrongOneLosesEveryStep) {
    const StoneButtonsModel lock({{2, 0, 1}, {0, 1}, {}});
    ASSERT_TRUE(lock.Problems().empty());
    struct Case {
        std::vector<M> moves;
        int stepAfter;
    };
    const Case cases[] = {
        {{M::Red, M::Red, M::Purple, M::Chain}, 1},
        {{M::Red, M::Red, M::Red, M::Purple, M::Chain}, 0},  // a third red
        {{M::Red, M::Purple, M::Red, M::Chain}, 1},          // the order does not matter
        {{M::Chain}, 0},                                     // nothing pressed: step 0 wants presses
        {{M::Red, M::Red, M::Purple, M::Chain, M::Blue, M::Chain, M::Chain}, 3},  // the last step wants nothing
        // Step 1 names only red and blue: purple presses there are not counted against it.
        {{M::Red, M::Red, M::Purple, M::Chain, M::Blue, M::Purple, M::Chain}, 2},
    };
    for (const Case& c : cases) {
        // SolvedState is the starting point here, with step 0 current and nothing counted, so one
        // right pull gives step 1.
        auto s = lock.SolvedState();
        for (M m : c.moves) s = lock.Apply(s, m);
        EXPECT_EQ(s.step, c.stepAfter) << Game::Puzzles::ToString(lock, c.moves);
        EXPECT_EQ(s.input, (std::array<int, 3>{})) << "every pull clears the counts";
    }
}

TEST(StoneButtonsTest, AWrongPullOnTheLastStepStartsAgainAndTheLockEndsAfterIt) {
    const StoneButtonsModel lock({{1}, {0, 2}});
    StoneButtonsModel::State s;
    s = lock.Apply(s, M::Red);
    // Pull changes s in place and returns the verdict, whereas Apply hands back a new state and no
    // verdict.
    EXPECT_EQ(lock.Pull(s), S::Right);
    s = lock.Apply(s, M::Blue);
    EXPECT_EQ(lock.Pull(s), S::Wrong);
    EXPECT_EQ(s.step, 0) << "back to the first step, every indicator off";
    // The red and its pull must be repeated because the wrong pull lost step 0 too. The final pull
    // stays out of the loop so that its verdict can be read.
    for (M m : {M::Red, M::Chain, M::Blue, M::Blue}) s = lock.Apply(s, m);
    EXPECT_EQ(lock.Pull(s), S::Completed);
    EXPECT_TRUE(lock.IsSolved(s));
    EXPECT_EQ(lock.Pull(s), S::Ignored);
    EXPECT_TRUE(lock.Moves(s).empty());
}

TEST(StoneButtonsTest, TheSearchFindsTheFewestGestures) {
    const StoneButtonsModel lock({{2, 0, 1}, {1, 1, 0}, {0, 0, 2}});
    const auto result = Solve(lock, lock.SolvedState(), {.maxStates = 200000});
    ASSERT_TRUE(result.solved);
    // The steps need 3, 2 and 2 presses, and each of the three ends with a pull: 10 gestures.
    EXPECT_EQ(result.moves.size(), 3u + 2u + 2u + 3u) << Game::Puzzles::ToString(lock, result.moves);
}

TEST(StoneButtonsTest, LockFaultsAreNamed) {
    EXPECT_EQ(StoneButtonsModel({}).Problems(), (std::vector<std::string>{"there are no steps"}));
    // One faulty step does not hide the next: both are reported, in step order.
    EXPECT_EQ(StoneButtonsModel({{1, 2, 3, 4}, {-1}}).Problems(),
              (std::vector<std::string>{"step 0: 4 counts, only red, blue and purple exist", "step 1: a count of -1 cannot be pressed"}));
}

}  // namespace
