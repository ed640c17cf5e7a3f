// Room 44 through real input: the two digit rings are a sound layout of the shared rings model whose
// authored start is seven presses from the blueprint; a button press shifts its ring one cell
// (a shared socket's disc moves with whichever ring turns), presses during a shift are ignored, a
// panel whose rings differ in length is reported and stays shut, and the shortest solution by hand
// raises the panel and opens the door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/configuration_check.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level044/level044_cell.hpp"
#include "game/levels/level044/level044_controller.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level044::Level044Cell;
using Game::Levels::Level044::Level044Controller;
using Rings = Game::Puzzles::RotatingRingsModel;

TEST(Level044TemplateTest, ASteampunkRoomWithItsOneHint) {
    ExpectRoomTemplate("templates/levels/level044.json", Game::LevelController::LevelType::Steampunk,
                       {"MatchBlueprint"});
}

class Level044Test : public RoomTest {
protected:
    int Level() const override { return 44; }
    Level044Controller& panel() { return RoomComponent<Level044Controller>("Panel"); }
    std::vector<int> Ring(const Level044Controller::Circle& circle) {
        std::vector<int> values;
        for (const auto& cell : circle.cells) values.push_back(cell->digitValue);
        return values;
    }
    void Press(const std::string& button) {
        TapRoom("Panel/" + button);
        Seconds(0.5f);
    }
};

TEST_F(Level044Test, TheAuthoredStartIsSevenPressesFromTheBlueprint) {
    const Rings model = panel().Model();
    EXPECT_TRUE(model.Problems().empty());
    EXPECT_EQ(panel().RingsProblem(), "");
    EXPECT_EQ(model.cellCount(), 14) << "two rings of eight sharing two sockets";
    const Rings::State start = panel().CurrentState();
    EXPECT_FALSE(model.IsSolved(start));
    const auto result = Game::Puzzles::Solve(model, start);
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.moves.size(), 7u);
    // Every disc's picture is its value, so what the player reads is what is tested.
    for (const auto& cell : panel().circleLeft.cells) {
        const std::string sprite = cell->digit->gameObject().GetComponent<engine::SpriteRenderer>()->sprite()->name;
        EXPECT_NE(sprite.find("digit_" + std::to_string(cell->digitValue)), std::string::npos) << sprite;
    }
}

TEST_F(Level044Test, APressShiftsItsRingAndIgnoresPressesUntilTested) {
    const std::vector<int> left = Ring(panel().circleLeft), right = Ring(panel().circleRight);
    Level044Cell& shared = *panel().circleLeft.cells[1].Get();  // also the right ring's last cell
    ASSERT_EQ(&shared, panel().circleRight.cells[7].Get());

    PressAt(PointOf("Panel/ButtonLeft"));
    EXPECT_GE(Playing("Stone"), 1);
    Seconds(0.2f);
    EXPECT_NEAR(Room("Panel/ButtonLeft").transform().localPosition().y, -3.95f, 1e-3f) << "sunk while held";
    ReleaseAt(PointOf("Panel/ButtonLeft"));
    EXPECT_TRUE(panel().Blocked());
    std::vector<int> shifted(left.begin() + 1, left.end());
    shifted.push_back(left.front());
    EXPECT_EQ(Ring(panel().circleLeft), shifted) << "cell i took the disc of cell i + 1";
    // The right ring shares two sockets, so they changed with the left ring.
    EXPECT_EQ(Ring(panel().circleRight)[7], shifted[1]);
    EXPECT_EQ(Ring(panel().circleRight)[1], shifted[7]);
    TapRoom("Panel/ButtonRight");  // during the shift: ignored
    EXPECT_EQ(Ring(panel().circleRight)[0], right[0]);
    Seconds(0.45f);
    EXPECT_FALSE(panel().Blocked());
    EXPECT_EQ(shared.digit->parent(), &shared.transform()) << "the disc now sits in its new socket";
    EXPECT_NEAR(shared.digit->localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(Room("Panel/ButtonLeft").transform().localPosition().y, -3.8f, 1e-3f);
}

TEST_F(Level044Test, RingsOfDifferentLengthsAreReportedAndNeverTestedPastAnEnd) {
    panel().circleRight.cells.pop_back();
    EXPECT_NE(panel().RingsProblem().find("circleLeft has 8 cells and circleRight 7"), std::string::npos)
        << panel().RingsProblem();
    engine::ConfigurationCheck check;
    panel().CheckConfiguration(check);
    ASSERT_FALSE(check.problems().empty());
    EXPECT_EQ(check.problems()[0].field, "circleLeft");
    // Turning the shorter ring does not read past it, and the panel never counts as solved.
    Press("ButtonRight");
    Seconds(0.5f);
    EXPECT_FALSE(panel().solved());
}

TEST_F(Level044Test, TheShortestSolutionByHandRaisesThePanelAndOpensTheDoor) {
    const Rings model = panel().Model();
    const auto result = Game::Puzzles::Solve(model, panel().CurrentState());
    ASSERT_TRUE(result.solved);
    for (const Rings::Move ring : result.moves) Press(ring == 0 ? "ButtonLeft" : "ButtonRight");
    EXPECT_TRUE(panel().solved());
    EXPECT_TRUE(panel().Blocked()) << "a solved panel takes no more presses";
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/MatchBlueprint").IsSolved());
    EXPECT_EQ(StateOf(44), 1);
    Seconds(2.7f);
    EXPECT_NEAR(Room("Panel").transform().localPosition().y, Level044Controller::RAISED_Y, 1e-3f);
    EXPECT_EQ(StateOf(44), 2);
    EXPECT_FALSE(Room("Shadow").activeSelf());
}

}  // namespace
}  // namespace room_test
