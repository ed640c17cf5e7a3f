// Twelve-step dials: the value read from an angle and its snap, the panels that want values in any
// order, and the code entered position by position.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/puzzles/search.hpp"
#include "game/puzzles/twelve_step_dial.hpp"

namespace {

using namespace Game::Puzzles;

// Three kinds of model are checked here, mostly against tables of cases. Angles are read raw and
// snapped, and the snapped angle is fed back in to see that it reads the same. Panels are judged
// by the values their dials show, and seeded scrambles go through the shared solver to bound the
// number of moves. Codes are entered value by value on a fresh DialCode, comparing each result as
// well as the index left at the end.
TEST(TwelveStepDialTest, AnAngleReadsAsTheNearestStepAndAHalfGoesToTheEvenOne) {
    struct Case {
        float degrees;
        int value, snapped;
    };
    // A step is 30 degrees: 45 / 30 = 1.5 and 75 / 30 = 2.5 both read 2, while 105 / 30 = 3.5
    // reads 4. Whole turns drop out, so -10 counts as 350, which is 11.67 steps and reads 12. Only
    // the snapped value folds that 12 back to 0.
    const Case cases[] = {
        {44, 1, 1},   {45, 2, 2},  {15, 0, 0},   {75, 2, 2},     {105, 4, 4}, {0, 0, 0},
        {359, 12, 0}, {-10, 12, 0}, {-40, 11, 11}, {390, 1, 1},  {720, 0, 0}, {345, 12, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialValue(c.degrees), c.value) << c.degrees << " degrees";
        EXPECT_EQ(SnappedValue(c.degrees), c.snapped) << c.degrees << " degrees";
        EXPECT_EQ(SnappedValue(SnapAngle(DialValue(c.degrees))), c.snapped) << "a snapped dial reads the same";
    }
    EXPECT_FLOAT_EQ(SnapAngle(DialValue(44)), 30.0f);
    EXPECT_FLOAT_EQ(SnapAngle(DialValue(45)), 60.0f);
    // Converting NaN to an integer is undefined in C++, so the reading needs an answer of its own
    // for it.
    EXPECT_EQ(DialValue(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(TwelveStepDialTest, PanelsWantTheirPairInEitherOrderAndTheirOwnValueWhereItStands) {
    struct Case {
        const char* what;
        DialPanelModel panel;
        std::vector<int> shown;
        bool solved;
    };
    // Dial 0 has to show the panel's own value, and the two dials after it share 7 and 10. {7, 4,
    // 10} holds the right three values but has the 4 on the wrong dial. With ZodiacPanel(7) the
    // own value equals one of the pair, yet a second 7 does not replace the 10.
    const Case cases[] = {
        {"zodiac, 7 and 10", ZodiacPanel(4), {4, 7, 10}, true},
        {"zodiac, 10 and 7", ZodiacPanel(4), {4, 10, 7}, true},
        {"zodiac, own value wrong", ZodiacPanel(4), {5, 7, 10}, false},
        {"zodiac, own value in the pair", ZodiacPanel(4), {7, 4, 10}, false},
        {"zodiac, 7 twice", ZodiacPanel(7), {7, 7, 7}, false},
        {"picks, 3 and 7", PickPanel(), {3, 7}, true},
        {"picks, 7 and 3", PickPanel(), {7, 3}, true},
        {"picks, 3 and 3", PickPanel(), {3, 3}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.panel.IsSolved(c.shown), c.solved) << c.what;
}

TEST(TwelveStepDialTest, EveryPanelStateIsSolvedWithinOneDragPerDial) {
    const DialPanelModel panel = ZodiacPanel(2);
    ASSERT_TRUE(panel.Problems().empty());
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const auto start = panel.Scramble(seed, 6);
        const auto result = Solve(panel, start);
        ASSERT_TRUE(result.solved) << panel.ToString(start);
        // Three dials give three moves at most, which holds only while a single move can bring a
        // dial to its target from whatever value it shows.
        EXPECT_LE(result.moves.size(), 3u) << panel.ToString(start) << ": " << ToString(panel, result.moves);
    }
    // With the pair swapped nothing needs to turn.
    EXPECT_TRUE(Solve(panel, {2, 10, 7}).moves.empty());
}

// The constructor takes faulty data as it is, and Problems lists the dial values first and the
// groups after them. Dial 0 is reported only when it turns up in a second group.
TEST(TwelveStepDialTest, PanelFaultsAreNamed) {
    EXPECT_EQ(DialPanelModel({12, -1}, {{0, 2}, {0}}).Problems(),
              (std::vector<std::string>{"dial 0: value 12 is not one of 0..11", "dial 1: value -1 is not one of 0..11",
                                        "any-order group: dial 2 does not exist", "any-order group: dial 0 is grouped twice"}));
}

TEST(TwelveStepDialTest, TheCodeResetsOnAWrongEntryAndRepeatsCountOnlyWhenTheCodeRepeats) {
    using R = DialCode::Result;
    struct Case {
        std::vector<int> password;
        std::vector<int> entries;
        std::vector<R> results;
        int indexAfter;
    };
    // After the first 3 of {3, 5, 1} a 5 is due, so another 3 is rejected and the index ends at 0:
    // the rejected entry does not start the code again by itself. In {3, 5, 2, 3} the 2 clears the
    // index, and the next 3 counts as position 0, which leaves 1.
    const Case cases[] = {
        {{3, 5, 1}, {3, 5, 1}, {R::Accepted, R::Accepted, R::Completed}, 3},
        {{3, 5, 1}, {3, 3}, {R::Accepted, R::Rejected}, 0},  // the first position twice: counted once
        {{3, 3, 1}, {3, 3, 1}, {R::Accepted, R::Accepted, R::Completed}, 3},
        {{3, 5, 1}, {3, 5, 2, 3}, {R::Accepted, R::Accepted, R::Rejected, R::Accepted}, 1},
        {{4}, {4, 4}, {R::Completed, R::Ignored}, 1},
        {{}, {0}, {R::Ignored}, 0},  // an empty code cannot be entered at all
    };
    for (const Case& c : cases) {
        DialCode code(c.password);
        std::vector<R> results;
        for (int entry : c.entries) results.push_back(code.Enter(entry));
        EXPECT_EQ(results, c.results) << testing::PrintToString(c.password) << " <- " << testing::PrintToString(c.entries);
        EXPECT_EQ(code.index(), c.indexAfter);
        EXPECT_EQ(code.lit().size(), static_cast<size_t>(c.indexAfter)) << "a ball per accepted position, none after a reset";
    }
    EXPECT_EQ(DialCode({}).Problems(), (std::vector<std::string>{"the code is empty"}));
    EXPECT_EQ(DialCode({2, 12}).Problems(), (std::vector<std::string>{"code position 1: 12 is not one of 0..11"}));
}

}  // namespace
