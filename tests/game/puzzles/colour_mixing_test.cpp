// The cauldron: recipes in either order, white when none fits, the scoop and the cups' sequence, and
// a sequence proved deliverable from the cauldron's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/colour_mixing.hpp"
#include "game/puzzles/search.hpp"

namespace {

using namespace Game::Puzzles;
using W = WaterColor;
using Recipe = ColourMixingModel::Recipe;

// Clear water (X) takes a dye's colour; two dyes mix; white takes a primary colour back.
std::vector<Recipe> Recipes() {
    return {{W::X, W::Blue, W::Blue, false},      {W::X, W::Yellow, W::Yellow, false}, {W::X, W::Red, W::Red, false},
            {W::Blue, W::Yellow, W::Green, true}, {W::Red, W::Yellow, W::Orange, true}, {W::Blue, W::Red, W::Purple, true},
            {W::White, W::Blue, W::Blue, false},  {W::White, W::Red, W::Red, false},   {W::White, W::Yellow, W::Yellow, false},
            {W::Blue, W::Yellow, W::White, true}};
}

TEST(ColourMixingTest, TheFirstRecipeWithThePairInEitherOrderWinsAndNoneGivesWhite) {
    const ColourMixingModel cauldron(Recipes(), {}, {W::Green}, W::X);
    struct Case {
        W first, second, result;
        bool sound;
    };
    const Case cases[] = {
        {W::Blue, W::Yellow, W::Green, true},  // the earlier of two recipes for the pair
        {W::Yellow, W::Blue, W::Green, true},
        {W::X, W::Red, W::Red, false},
        {W::Green, W::Red, W::White, false},  // no recipe
        {W::White, W::Blue, W::Blue, false},  // and white can go on
        {W::Empty, W::Blue, W::White, false},
    };
    for (const Case& c : cases) {
        const auto mixed = cauldron.Mix(c.first, c.second);
        EXPECT_EQ(mixed.color, c.result) << ToString(c.first) << " + " << ToString(c.second);
        EXPECT_EQ(mixed.playSound, c.sound) << ToString(c.first) << " + " << ToString(c.second);
    }
}

TEST(ColourMixingTest, TheCupsTakeOnlyTheNextColourAndNothingAfterTheLast) {
    const ColourMixingModel cauldron(Recipes(), {W::Blue, W::Yellow, W::Red}, {W::Blue, W::White}, W::X);
    auto s = cauldron.SolvedState();
    s = cauldron.PourDye(s, W::Red);
    s = ColourMixingModel::Fill(s);
    EXPECT_EQ(s.water, W::Red) << "the water keeps its colour when scooped";
    EXPECT_FALSE(cauldron.Deliver(s)) << "red is not wanted";
    EXPECT_EQ(s.scoop, W::Red) << "a refused colour stays in the scoop";

    s = cauldron.PourDye(s, W::Yellow);  // red + yellow: orange
    s = cauldron.PourDye(s, W::Blue);    // orange + blue: no recipe, white
    EXPECT_EQ(s.water, W::White);
    s = cauldron.PourDye(s, W::Blue);  // white + blue: blue
    s = ColourMixingModel::Fill(s);
    EXPECT_TRUE(cauldron.Deliver(s));
    EXPECT_EQ(s.scoop, W::Empty) << "a delivery empties the scoop";
    s = cauldron.PourDye(s, W::Red);  // blue + red: purple
    s = cauldron.PourDye(s, W::Red);  // purple + red: white
    s = ColourMixingModel::Fill(s);
    EXPECT_TRUE(LooksEmpty(s.scoop)) << "a white scoop looks empty";
    EXPECT_TRUE(cauldron.Deliver(s)) << "but carries white";
    EXPECT_TRUE(cauldron.IsSolved(s));
    s.scoop = W::White;
    EXPECT_FALSE(cauldron.Deliver(s)) << "after the last delivery the cups take nothing";
}

TEST(ColourMixingTest, TheSequenceCanBeDeliveredFromTheCauldronsStart) {
    const ColourMixingModel cauldron(Recipes(), {W::Blue, W::Yellow, W::Red}, {W::Green, W::Orange, W::Purple}, W::X);
    ASSERT_TRUE(cauldron.Problems().empty());
    const auto result = Solve(cauldron, cauldron.SolvedState());
    ASSERT_TRUE(result.solved);
    const auto end = Play(cauldron, cauldron.SolvedState(), result.moves);
    EXPECT_TRUE(cauldron.IsSolved(end)) << cauldron.ToString(end);
    // Green from clear water: blue, yellow, fill, deliver. Orange: red (no recipe: white), red,
    // yellow, fill, deliver. Purple: blue (white), blue, red, fill, deliver.
    EXPECT_EQ(result.moves.size(), 14u) << ToString(cauldron, result.moves);

    // Without a way back to a primary colour, orange after green cannot be made.
    std::vector<Recipe> oneWay = Recipes();
    oneWay.erase(oneWay.begin() + 6, oneWay.begin() + 9);
    const ColourMixingModel impossible(oneWay, {W::Blue, W::Yellow, W::Red}, {W::Green, W::Orange}, W::X);
    const auto none = Solve(impossible, impossible.SolvedState());
    EXPECT_FALSE(none.solved);
    EXPECT_FALSE(none.limitReached);
}

TEST(ColourMixingTest, AnEmptySequenceIsReportedAndDeliversNothing) {
    const ColourMixingModel cauldron(Recipes(), {W::Blue}, {}, W::X);
    EXPECT_EQ(cauldron.Problems(), (std::vector<std::string>{"the cups' sequence is empty"}));
    auto s = ColourMixingModel::Fill(cauldron.SolvedState());
    EXPECT_FALSE(cauldron.Deliver(s));
}

}  // namespace
