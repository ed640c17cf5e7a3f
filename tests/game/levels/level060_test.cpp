// Room 60 through real input: the template's discs make the two-disc layout with one shared place
// and the pieces where the discs require them, the room starts in the nine-turn shuffle, a press
// during a turn is ignored, every turn leaves the pieces upright on their places, and the solver's
// turns pressed on the buttons solve it, after which the panel rises and the door opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level060/level060_circle.hpp"
#include "game/levels/level060/level060_controller.hpp"
#include "game/puzzles/interlocking_discs.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level060::Level060Circle;
using Game::Levels::Level060::Level060Controller;
using Game::Puzzles::InterlockingDiscsModel;

TEST(Level060TemplateTest, ADaVinciRoomWithOneHintPerStepInOrder) {
    ExpectRoomTemplate("templates/levels/level060.json", Game::LevelController::LevelType::DaVinci, {"TurnDiscs"});
}

const char* const BUTTONS[] = {"PanelHolder/Panel/ButtonLeft", "PanelHolder/Panel/ButtonRight"};

class Level060Test : public RoomTest {
protected:
    int Level() const override { return 60; }
    Level060Controller& panel() { return RoomComponent<Level060Controller>("PanelHolder/Panel"); }
    Level060Circle& Disc(int d) {
        return RoomComponent<Level060Circle>(d == 0 ? "PanelHolder/Panel/DiscLeft" : "PanelHolder/Panel/DiscRight");
    }
    // Every piece upright on the place the model says, every disc turned as the model says.
    void ExpectShownAsTheModelSays() {
        const auto& state = panel().state();
        const InterlockingDiscsModel& model = *panel().model();
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(Disc(d).Rotation(), state.turns[static_cast<size_t>(d)]);
            const std::vector<int>& places = model.places(d);
            for (int k = 0; k < 4; ++k) {
                const int piece = state.pieces[static_cast<size_t>(places[static_cast<size_t>(k)])];
                engine::Transform& element = *panel().elements[static_cast<size_t>(piece)].Get();
                SCOPED_TRACE("disc " + std::to_string(d) + " place " + std::to_string(k) + ": " + element.gameObject().name());
                EXPECT_NEAR((element.position().XY() - Disc(d).PlacePoint(k).XY()).Length(), 0.0f, 1e-3f);
                EXPECT_NEAR(element.eulerAngles().z, 0.0f, 1e-2f);
            }
        }
    }
};

TEST_F(Level060Test, TheDiscsShareOnePlaceAndStartInTheNineTurnShuffle) {
    ASSERT_TRUE(panel().problems().empty()) << panel().problems().front();
    const InterlockingDiscsModel& model = *panel().model();
    EXPECT_EQ(model.places(0), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(model.places(1), (std::vector<int>{4, 5, 0, 6}));
    // The template's pieces stood where the discs require them: the shuffle starts from the solution.
    for (size_t i = 0; i < panel().authoredPlaces().size(); ++i)
        EXPECT_EQ(model.required()[static_cast<size_t>(panel().authoredPlaces()[i])], static_cast<int>(i));
    EXPECT_EQ(panel().state(), model.Shuffle(model.SolvedState(), Game::Puzzles::LEVEL060_SHUFFLE_DISCS));
    ExpectShownAsTheModelSays();
    const auto solution = Game::Puzzles::Solve(model, panel().state());
    ASSERT_TRUE(solution.solved);
    EXPECT_EQ(solution.moves.size(), 11u);
}

TEST_F(Level060Test, APressDuringATurnIsIgnoredAndEachTurnHandsTheMiddlePieceOn) {
    const auto start = panel().state();
    const InterlockingDiscsModel& model = *panel().model();
    TapRoom(BUTTONS[0]);
    EXPECT_TRUE(panel().turning());
    EXPECT_GE(Playing("Rotate"), 1);
    EXPECT_GE(Playing("Click"), 1);
    Seconds(0.3f);
    TapRoom(BUTTONS[0]);  // half way
    TapRoom(BUTTONS[1]);
    Seconds(0.4f);
    EXPECT_FALSE(panel().turning());
    EXPECT_EQ(panel().state(), model.Apply(start, 0)) << "one turn of the left disc, nothing more";
    ExpectShownAsTheModelSays();
    // The piece that came into the middle place rides the right disc on its next turn.
    const int middle = panel().state().pieces[0];
    TapRoom(BUTTONS[1]);
    Seconds(0.7f);
    EXPECT_EQ(panel().state().pieces[6], middle) << "the right disc carries the middle piece down";
    ExpectShownAsTheModelSays();
    EXPECT_EQ(StateOf(60), 1);
}

TEST_F(Level060Test, TheSolversTurnsOnTheButtonsSolveItAndThePanelRises) {
    const auto solution = Game::Puzzles::Solve(*panel().model(), panel().state());
    ASSERT_TRUE(solution.solved);
    for (int disc : solution.moves) {
        EXPECT_FALSE(panel().completed());
        TapRoom(BUTTONS[disc]);
        Seconds(0.65f);
    }
    EXPECT_TRUE(panel().completed());
    EXPECT_TRUE(panel().model()->IsSolved(panel().state()));
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/TurnDiscs").IsSolved());
    for (const char* button : BUTTONS) EXPECT_FALSE(RoomComponent<engine::Collider2D>(button).enabled()) << button;
    EXPECT_FALSE(RoomComponent<engine::Collider2D>("Shadow").enabled()) << "the veil would catch the corridor's tap";
    Seconds(1.1f);
    EXPECT_NEAR(Room("PanelHolder/Panel").transform().localPosition().y, Level060Controller::RAISED_Y, 1e-3f);
    EXPECT_NEAR(RoomComponent<engine::SpriteRenderer>("Shadow").color().a, 0.0f, 1e-3f);
    EXPECT_EQ(StateOf(60), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
