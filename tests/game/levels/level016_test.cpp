// Room 16: the symbol wheel rule as a model (wrapping, the random start that is never the
// solution), the authored buttons proved solvable from every start they can show, and the room
// played with real taps.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/scene/world.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level016/level016_button.hpp"
#include "game/levels/level016/level016_controller.hpp"
#include "game/levels/level016/level016_symbols_model.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level016::Level016Button;
using Game::Levels::Level016::Level016Controller;
using Game::Levels::Level016::Level016SymbolsModel;

TEST(Level016TemplateTest, AnEgyptRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level016.json", Game::LevelController::LevelType::Egypt,
                       {"SetSymbols"});
}

TEST(Level016SymbolsModelTest, TapsWrapFromTheLastSymbolToTheFirst) {
    Level016SymbolsModel model({3, 2}, {2, 0});
    model.SetCurrent({1, 1});
    EXPECT_EQ(model.TapsNeeded(0), 1);
    EXPECT_EQ(model.TapsNeeded(1), 1);
    model.Advance(0);
    model.Advance(1);
    EXPECT_EQ(model.current(), (std::vector<int>{2, 0}));
    EXPECT_TRUE(model.Solved());
    model.Advance(0);  // past the solution: wraps to the first symbol
    EXPECT_EQ(model.index(0), 0);
    EXPECT_FALSE(model.Solved());
    EXPECT_EQ(model.TapsNeeded(0), 2);
}

TEST(Level016SymbolsModelTest, ARandomStartIsNeverTheSolution) {
    // Two buttons of two symbols: one start in four is the solution, so a few hundred draws hit it.
    engine::Random random(7);
    for (int draw = 0; draw < 400; ++draw) {
        Level016SymbolsModel model({2, 2}, {1, 0});
        model.DrawStart(random);
        ASSERT_FALSE(model.Solved()) << "draw " << draw;
    }
    // Every other start still comes up.
    std::vector<bool> seen(4, false);
    for (int draw = 0; draw < 400; ++draw) {
        Level016SymbolsModel model({2, 2}, {1, 0});
        model.DrawStart(random);
        seen[static_cast<size_t>(model.index(0) * 2 + model.index(1))] = true;
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, true}));
}

TEST(Level016SymbolsModelTest, ButtonsOfASingleSymbolStayAsTheyAre) {
    engine::Random random(1);
    Level016SymbolsModel model({1, 1}, {0, 0});
    model.DrawStart(random);
    EXPECT_TRUE(model.Solved()) << "the only start there is";
}

class Level016Test : public RoomTest {
protected:
    int Level() const override { return 16; }
    Level016Controller& controller() { return RoomComponent<Level016Controller>("Buttons"); }
    Level016Button& button(int i) { return RoomComponent<Level016Button>("Buttons/Button" + std::to_string(i + 1)); }
    static constexpr int BUTTONS = 4;
};

TEST_F(Level016Test, TheAuthoredButtonsAreSolvableFromEveryStartAndThePaintingShowsTheAnswer) {
    std::vector<int> counts;
    std::vector<int> required;
    for (int i = 0; i < BUTTONS; ++i) {
        counts.push_back(static_cast<int>(button(i).values.size()));
        required.push_back(button(i).requiredIndex);
        EXPECT_GE(counts.back(), 2) << "button " << i + 1 << " has nothing to turn to";
        EXPECT_LT(required.back(), counts.back());
    }
    // Every start the buttons can show, each solved by the model with the taps it says.
    std::vector<int> start(BUTTONS, 0);
    int starts = 0;
    while (true) {
        Level016SymbolsModel model(counts, required);
        model.SetCurrent(start);
        for (int i = 0; i < BUTTONS; ++i)
            for (int taps = model.TapsNeeded(i); taps > 0; --taps) model.Advance(i);
        EXPECT_TRUE(model.Solved());
        ++starts;
        int i = 0;
        for (; i < BUTTONS; ++i) {
            if (++start[static_cast<size_t>(i)] < counts[static_cast<size_t>(i)]) break;
            start[static_cast<size_t>(i)] = 0;
        }
        if (i == BUTTONS) break;
    }
    EXPECT_EQ(starts, 4 * 4 * 4 * 4);
    // The symbols asked for are those the painting shows, left to right.
    const char* painted[] = {"eye", "moon", "star", "sun"};
    for (int i = 0; i < BUTTONS; ++i)
        EXPECT_EQ(button(i).values[static_cast<size_t>(button(i).requiredIndex)].path(),
                  std::string("sprites/levels/level016/button_") + painted[i] + ".svg");
}

TEST_F(Level016Test, TappingEachButtonToItsSymbolOpensTheDoorAndFreezesTheButtons) {
    const Level016SymbolsModel& model = *controller().model();
    ASSERT_FALSE(model.Solved()) << "the room opened already solved";
    for (int i = 0; i < BUTTONS; ++i)
        EXPECT_EQ(button(i).shownIndex(), model.index(i)) << "the button shows another symbol than it counts";

    // One button turned all the way round comes back where it was; every tap sounds.
    const int first = button(0).shownIndex();
    TapRoom("Buttons/Button1");
    EXPECT_GE(Playing("Button"), 1);
    for (int tap = 1; tap < 4; ++tap) TapRoom("Buttons/Button1");
    EXPECT_EQ(button(0).shownIndex(), first);
    EXPECT_FALSE(room()->doorsOpening());

    for (int i = 0; i < BUTTONS; ++i) {
        for (int taps = model.TapsNeeded(i); taps > 0; --taps) {
            ASSERT_FALSE(controller().solved());
            TapRoom("Buttons/Button" + std::to_string(i + 1));
        }
    }
    EXPECT_TRUE(controller().solved());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/SetSymbols").IsSolved());
    EXPECT_TRUE(room()->doorsOpening());
    Seconds(1.5f);
    EXPECT_EQ(StateOf(16), 2);
    EXPECT_EQ(StateOf(17), 1);

    // Solved, the buttons keep their symbols.
    const std::vector<int> solved = model.current();
    TapRoom("Buttons/Button2");
    EXPECT_EQ(model.current(), solved);
    EXPECT_EQ(button(1).shownIndex(), solved[1]);
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Buttons/Button2").enabled());
}

}  // namespace
}  // namespace room_test
