// Room 19: the multiset rule as a table, the authored altar proved solvable (in both of its
// solutions, on different buttons), and the combination set with real taps: the borders, the
// rising bar and the door, in that order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level019/level019_button.hpp"
#include "game/levels/level019/level019_controller.hpp"
#include "game/levels/level019/level019_multiset_model.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level019::Level019Button;
using Game::Levels::Level019::Level019Controller;
using Game::Levels::Level019::Level019MultisetModel;
using Symbols = std::vector<std::string>;

TEST(Level019TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level019.json", Game::LevelController::LevelType::Egypt,
                       {"MatchStele"});
}

// Checks that order is ignored but the number of times each symbol occurs is not.
TEST(Level019MultisetModelTest, OnlyTheShownSymbolsAsAMultisetCount) {
    struct Case {
        Symbols shown;
        bool matches;
    };
    // The sun is listed twice, which is what tells a multiset from a plain set: sun, wave, wave,
    // scarab has the same three distinct symbols and the same length, yet it must fail.
    const Symbols required = {"sun", "wave", "sun", "scarab"};
    const Case cases[] = {
        {{"sun", "wave", "sun", "scarab"}, true},     // as listed
        {{"scarab", "sun", "wave", "sun"}, true},     // another order, other buttons
        {{"sun", "wave", "wave", "scarab"}, false},   // the same symbols, one sun short
        {{"sun", "sun", "sun", "scarab"}, false},     // one sun too many
        {{"sun", "wave", "scarab"}, false},           // a button missing
        {{"sun", "wave", "sun", "scarab", "sun"}, false},
        {{"ankh", "wave", "sun", "scarab"}, false},
    };
    for (const Case& c : cases) {
        // The joined text serves only the failure message, so that a failing row can be recognised
        // by its symbols.
        std::string text;
        for (const auto& s : c.shown) text += s + " ";
        EXPECT_EQ(Level019MultisetModel::Matches(c.shown, required), c.matches) << text;
    }
}

TEST(Level019MultisetModelTest, SolveFindsAChoiceOrSaysThereIsNone) {
    const std::vector<Symbols> states = {{"a", "b"}, {"b", "c"}};
    // The answer holds one index for each button, in button order and not in the order of the
    // required symbols. Only button 0 has "a", at index 0, and "c" is at index 1 of button 1,
    // which gives {0, 1}.
    const auto both = Level019MultisetModel::Solve(states, {"c", "a"});
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(*both, (std::vector<int>{0, 1}));
    EXPECT_FALSE(Level019MultisetModel::Solve(states, {"a", "a"}).has_value()) << "only one button shows a";
    // The second button has nothing to show, so no choice of one symbol per button exists and the
    // result is empty.
    EXPECT_FALSE(Level019MultisetModel::Solve({{"a"}, {}}, {"a", "b"}).has_value()) << "a button without symbols";
}

class Level019Test : public RoomTest {
protected:
    int Level() const override { return 19; }
    Level019Controller& altar() { return RoomComponent<Level019Controller>("Altar"); }
    std::string Button(int i) { return "Altar/Button" + std::to_string(i + 1); }
    Level019Button& button(int i) { return RoomComponent<Level019Button>(Button(i)); }
    // A symbol is known here by its sprite's path, so two buttons share a symbol only when their
    // sprites have the same path. The outer list follows the button order that Solve's answer
    // uses.
    std::vector<Symbols> States() {
        std::vector<Symbols> states;
        for (int i = 0; i < 4; ++i) {
            Symbols symbols;
            for (const auto& sprite : button(i).states) symbols.push_back(sprite.path());
            states.push_back(symbols);
        }
        return states;
    }
    // Taps each button until it shows symbol `target[i]` of its list.
    void SetButtons(const std::vector<int>& target) {
        for (int i = 0; i < 4; ++i) {
            const int count = static_cast<int>(button(i).states.size());
            // Taps only step forward, so this is the forward distance round the list. With three
            // symbols, index 2 shown and index 0 wanted, it is (0 - 2 + 3) % 3 = 1 tap. Adding
            // count keeps the left side from going negative, as % would then give a negative
            // result. The list must not be empty, since count is the divisor.
            const int taps = (target[static_cast<size_t>(i)] - button(i).shownIndex() + count) % count;
            for (int t = 0; t < taps; ++t) TapRoom(Button(i));
        }
    }
};

TEST_F(Level019Test, TheAltarOpensForTheSteleSymbolsOnAnyButtons) {
    const std::vector<Symbols> states = States();
    const Symbols required = altar().Required();
    ASSERT_FALSE(Level019MultisetModel::Matches(altar().Shown(), required)) << "the room opened solved";
    const auto solution = Level019MultisetModel::Solve(states, required);
    ASSERT_TRUE(solution.has_value()) << "the authored altar cannot show the stele's symbols";
    // The same symbols on other buttons: the sun and the scarab swapped between buttons 2 and 3.
    auto shows = [&](const std::vector<int>& choice) {
        Symbols shown;
        for (size_t i = 0; i < states.size(); ++i) shown.push_back(states[i][static_cast<size_t>(choice[i])]);
        return shown;
    };
    std::vector<int> other = *solution;
    bool found = false;
    // Tries all nine pairs for the second and third buttons and leaves the outer two as solved.
    // Both lists need at least three symbols, because the indexes are used unchecked. Testing
    // found in both loops stops the search with the matching pair still in other.
    for (int j = 0; j < 3 && !found; ++j)
        for (int k = 0; k < 3 && !found; ++k) {
            other[1] = j;
            other[2] = k;
            // The first solution matches too and lies within the search, so it has to be ruled out
            // explicitly.
            found = other != *solution && Level019MultisetModel::Matches(shows(other), required);
        }
    ASSERT_TRUE(found) << "the altar has only one way to show the stele";
    SetButtons(other);
    EXPECT_TRUE(altar().matched());
    SetButtons(*solution);  // fixed: taps change nothing now
    // The second button still has the index from the first match, so the taps for the other
    // solution did not turn it.
    EXPECT_EQ(button(1).shownIndex(), other[1]);
}

TEST_F(Level019Test, AMatchFixesTheButtonsThenRaisesTheBarThenOpensTheDoor) {
    const auto solution = Level019MultisetModel::Solve(States(), altar().Required());
    ASSERT_TRUE(solution.has_value());
    // A full turn of a button brings it back, with "Tap" each time.
    TapRoom(Button(3));
    EXPECT_GE(Playing("Tap"), 1);
    TapRoom(Button(3));
    TapRoom(Button(3));
    // Three taps in all return the button to index 0, so the list wraps round after its last
    // symbol.
    EXPECT_EQ(button(3).shownIndex(), 0);
    EXPECT_FALSE(altar().matched());

    const float barY = Room("Tip").transform().localPosition().y;
    SetButtons(*solution);
    ASSERT_TRUE(altar().matched());
    EXPECT_GE(Playing("Puzzle"), 1);
    // The buttons are shut off at the match itself, before the bar starts to move.
    EXPECT_FALSE(RoomComponent<engine::Collider2D>(Button(0)).enabled());
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Room("Tip").transform().localPosition().y, barY) << "the bar waits a second";
    EXPECT_EQ(Playing("Gears"), 0);
    Seconds(0.2f);
    EXPECT_GE(Playing("Gears"), 1);
    EXPECT_FLOAT_EQ(RoomComponent<engine::SpriteRenderer>(Button(2) + "/Border").color().a, 1.0f);
    EXPECT_FALSE(room()->doorsOpening());
    // Counted from the match, the checks fall at 0.9, 1.1, 2.9 and 3.1 seconds. The bar must start
    // between the first two and arrive between the last two, so a change to the delay or the rise
    // time has to keep within these windows.
    Seconds(1.8f);
    EXPECT_FALSE(room()->doorsOpening()) << "the bar is still rising";
    // The hint counts as solved when the bar has arrived, not when the symbols match.
    EXPECT_FALSE(RoomComponent<Game::Hints::HintAdapter>("Hints/MatchStele").IsSolved());
    Seconds(0.2f);
    EXPECT_NEAR(Room("Tip").transform().localPosition().y, Level019Controller::TIP_Y, 1e-3f);
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/MatchStele").IsSolved());
    Seconds(1.5f);
    EXPECT_EQ(StateOf(19), 2);
}

}  // namespace
}  // namespace room_test
