// Cells pressed in order: what each press answers, that a wrong press shuts the cells until they
// are reopened (and never counts as the first press of a new try), and the authoring checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/press_sequence.hpp"
#include "game/puzzles/search.hpp"

namespace {

using Game::Puzzles::PressSequenceModel;
using P = PressSequenceModel::Press;

// Feeds presses to a model that keeps a progress count and a shut flag between calls, and compares
// each answer and the final count with a table. A right press adds one to the count, a wrong one
// sets it back to zero, and an ignored one leaves it alone. The search then has to find the order
// by itself, and faulty orders go through the authoring check.
TEST(PressSequenceTest, EachPressAnswersAsTheOrderSays) {
    struct Case {
        const char* what;
        std::vector<int> presses;  // -1: the answer to the last wrong press has ended (Reopen)
        std::vector<P> answers;    // one per press
        int done;
    };
    // With the order 2, 0, 0, 1, the fourth row presses 2, 2, reopens and presses 0. Had the
    // second 2 begun a new try, that 0 would be right; it is wrong because the order starts again
    // at 2.
    const Case cases[] = {
        {"the whole order", {2, 0, 0, 1}, {P::Right, P::Right, P::Right, P::Completed}, 4},
        {"a wrong press, then presses while shut", {2, 1, 2, 0}, {P::Right, P::Wrong, P::Ignored, P::Ignored}, 0},
        {"reopened, the order starts again", {2, 1, -1, 2, 0}, {P::Right, P::Wrong, P::Right, P::Right}, 2},
        {"the first cell pressed as a wrong second press does not start a new try", {2, 2, -1, 0}, {P::Right, P::Wrong, P::Wrong}, 0},
        {"a repeated cell in the order takes two presses", {2, 0, 1}, {P::Right, P::Right, P::Wrong}, 0},
        {"a cell that does not exist", {7, 2}, {P::Ignored, P::Right}, 1},
        {"presses after completion", {2, 0, 0, 1, 2}, {P::Right, P::Right, P::Right, P::Completed, P::Ignored}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pressed() changes the model, so each case needs a fresh one.
        PressSequenceModel model(4, {2, 0, 0, 1});
        std::vector<P> answers;
        for (int press : c.presses) {
            // Reopening gives no answer, so a row with -1 has one answer fewer than it has
            // entries.
            if (press < 0)
                model.Reopen();
            else
                answers.push_back(model.Pressed(press));
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(model.done(), c.done);
    }
}

TEST(PressSequenceTest, APressOnNoCellOrOnAnEmptyOrderCountsForNothing) {
    PressSequenceModel model(4, {2, 0, 0, 1});
    EXPECT_EQ(model.Pressed(-1), P::Ignored);
    EXPECT_EQ(model.Pressed(4), P::Ignored);
    EXPECT_FALSE(model.shut()) << "a press on no cell is not a wrong press";
    // Shut cells would ignore this press, so the answer confirms that the two stray presses
    // changed nothing.
    EXPECT_EQ(model.Pressed(2), P::Right);
    EXPECT_EQ(PressSequenceModel(4, {}).Pressed(0), P::Ignored) << "an empty order never completes";
    EXPECT_EQ(PressSequenceModel(4, {0, 4, -1}).Problems().size(), 2u) << "a cell past the end and one before the start";
}

TEST(PressSequenceTest, AnOrderIsSolvableExactlyWhenItsCellsExist) {
    const PressSequenceModel good(9, {6, 4, 1, 5, 2});
    EXPECT_TRUE(good.Problems().empty());
    const auto way = Game::Puzzles::Solve(good, good.SolvedState());
    ASSERT_TRUE(way.solved);
    // Only one cell is right at each step, so a five-press solution can be nothing but the order
    // itself, and the exact list can be compared.
    EXPECT_EQ(way.moves, (std::vector<int>{6, 4, 1, 5, 2}));

    EXPECT_EQ(PressSequenceModel(9, {}).Problems().size(), 1u);
    const auto bad = PressSequenceModel(3, {0, 3}).Problems();
    // Stops the test here if the list is empty, before its first entry is read.
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0], "press 1 asks for cell 3, there are 3 cells");
}

}  // namespace
