// Room 53: the authored order proved pressable, then stepped with real taps: a right cell brings
// the marker onto it and the hint on to the next cell, a wrong one hides the marker and shakes the
// room for half a second in which no press counts, and the last right cell opens the door at once.
#include <gtest/gtest.h>

#include <string>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level053/level053_controller.hpp"
#include "game/puzzles/press_sequence.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level053::Level053Controller;

TEST(Level053TemplateTest, ADaVinciRoomWithItsOneHint) {
    ExpectRoomTemplate("templates/levels/level053.json", Game::LevelController::LevelType::DaVinci, {"StepOnCells"});
}

class Level053Test : public RoomTest {
protected:
    int Level() const override { return 53; }
    Level053Controller& controller() { return RoomComponent<Level053Controller>("Controller"); }
    void Press(int cell) { TapRoom("Cells/Cell" + std::to_string(cell)); }
    int Step(size_t i) { return controller().sequence[i]; }
    std::string CellPath(int cell) { return "Cells/Cell" + std::to_string(cell); }
    bool At(const std::string& what, int cell) {
        const engine::Vec3 a = Room(what).transform().position();
        const engine::Vec3 b = Room(CellPath(cell)).transform().position();
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    }
};

TEST_F(Level053Test, TheAuthoredOrderCanBePressed) {
    const Game::Puzzles::PressSequenceModel model(static_cast<int>(controller().cells.size()), controller().sequence);
    EXPECT_TRUE(model.Problems().empty()) << model.Problems().front();
    const auto way = Game::Puzzles::Solve(model, model.SolvedState());
    ASSERT_TRUE(way.solved);
    EXPECT_EQ(way.moves, controller().sequence);
    EXPECT_GE(controller().sequence.size(), 4u) << "long enough to need the sketch";
}

TEST_F(Level053Test, ARightCellTakesTheMarkerAndTheHintMovesOn) {
    EXPECT_FALSE(Room("Marker").activeSelf());
    EXPECT_TRUE(At("Hints/StepOnCells/Target", Step(0)));
    Press(Step(0));
    EXPECT_GE(Playing("Touch"), 1);
    EXPECT_TRUE(Room("Marker").activeSelf());
    EXPECT_TRUE(At("Marker", Step(0)));
    EXPECT_TRUE(At("Hints/StepOnCells/Target", Step(1)));
    Seconds(0.35f);
    EXPECT_NEAR(Room("Marker").transform().localScale().x, 1.0f, 1e-3f) << "the shake ends at scale 1";
}

TEST_F(Level053Test, PressesDuringTheShakeAfterAWrongPressAreIgnored) {
    const engine::Vec3 rest = room()->transform().localPosition();
    Press(Step(0));
    Press(Step(0) == 0 ? 1 : 0);  // not the second step of the authored order
    ASSERT_NE(Step(1), Step(0) == 0 ? 1 : 0);
    EXPECT_GE(Playing("Error"), 1);
    EXPECT_FALSE(Room("Marker").activeSelf());
    EXPECT_EQ(controller().model().done(), 0);
    EXPECT_TRUE(At("Hints/StepOnCells/Target", Step(0))) << "the hint starts over too";

    Seconds(0.2f);
    Press(Step(0));  // during the shake
    EXPECT_EQ(controller().model().done(), 0);
    EXPECT_FALSE(Room("Marker").activeSelf());
    Seconds(0.35f);
    EXPECT_NEAR(room()->transform().localPosition().y, rest.y, 1e-3f) << "the room is back in place";
    Press(Step(0));
    EXPECT_EQ(controller().model().done(), 1);
}

TEST_F(Level053Test, TheLastRightCellOpensTheDoorAtOnce) {
    for (size_t i = 0; i + 1 < controller().sequence.size(); ++i) Press(Step(i));
    EXPECT_FALSE(room()->doorsOpening());
    Press(controller().sequence.back());
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(53), 2);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/StepOnCells").IsSolved());
    Press(Step(0));
    EXPECT_EQ(Playing("Error"), 0) << "the cells take no more presses";
}

}  // namespace
}  // namespace room_test
