// Room 48: the start-up shuffle against the shared ring model (it can only produce a board that
// the seven presses in reverse order solve, and the blueprint's digits are what the sockets want),
// then the board with real presses: a knob turns its ring clockwise at a pitch between 0.8 and 1.1,
// presses during a turn are ignored, four turns of one ring undo themselves, and the seven
// presses that undo the shuffle send the board up before the door opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hints/hint_adapter.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/hints/tap_hint.hpp"
#include "game/levels/common/sliding_panel.hpp"
#include "game/levels/level048/level048_button.hpp"
#include "game/levels/level048/level048_cell.hpp"
#include "game/levels/level048/level048_controller.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level048::Level048Button;
using Game::Levels::Level048::Level048Cell;
using Game::Levels::Level048::Level048Controller;
using Game::Puzzles::RotatingRingsModel;

TEST(Level048TemplateTest, ASteampunkRoomWithTheOpeningHintThenOnePerUndoingTurn) {
    ExpectRoomTemplate("templates/levels/level048.json", Game::LevelController::LevelType::Steampunk,
                       {"OpenEngine", "Turn1", "Turn2", "Turn3", "Turn4", "Turn5", "Turn6", "Turn7"});
}

class Level048Test : public RoomTest {
protected:
    int Level() const override { return 48; }
    Level048Controller& engine() { return RoomComponent<Level048Controller>("Cabinet"); }
    std::string Knob(int ring) { return "Panel/Field/Knob" + std::to_string(ring); }
    void OpenBoard() {
        TapRoom("Cabinet");
        Seconds(1.1f);
        ASSERT_EQ(RoomComponent<Game::Levels::SlidingPanel>("Panel").state(), Game::Levels::SlidingPanel::State::Shown);
    }
    void Turn(int ring) {
        TapRoom(Knob(ring));
        Seconds(0.45f);
    }
    // The ring whose knob the hint button circles now; -1 when no hint is open, -2 when it
    // circles something else.
    int HintedRing() {
        const Game::Hints::HintAdapter* hint = RoomComponent<Game::Hints::HintsController>("Hints").CurrentHint();
        if (!hint) return -1;
        const auto* tap = dynamic_cast<const Game::Hints::TapHint*>(hint->hint());
        for (int ring = 0; ring < 9; ++ring)
            if (tap && tap->_targetTransform.Get() == &Room(Knob(ring)).transform()) return ring;
        return -2;
    }
};

TEST_F(Level048Test, APlayerWhoStraysIsLedBackAndToTheSolutionByTheHints) {
    OpenBoard();
    EXPECT_EQ(HintedRing(), Level048Controller::UndoShuffle().front());
    Turn(5);
    EXPECT_EQ(HintedRing(), 5) << "a stray turn is undone first";
    Turn(6);
    EXPECT_EQ(HintedRing(), 6) << "the last stray turn first";
    int presses = 0;
    while (!engine().solved() && presses < 30) {
        const int ring = HintedRing();
        ASSERT_GE(ring, 0) << "after " << presses << " hinted presses";
        Turn(ring);
        ++presses;
    }
    EXPECT_TRUE(engine().solved());
    EXPECT_EQ(presses, 3 + 3 + 7) << "three turns undo each stray one, then the shuffle's seven";
    EXPECT_EQ(HintedRing(), -1) << "every turn hint is done";
}

TEST_F(Level048Test, TheShuffleLeavesABoardThatTheReversePressesSolve) {
    const RotatingRingsModel model = engine().Model();
    EXPECT_TRUE(model.Problems().empty());
    ASSERT_EQ(model.rings().size(), 9u);
    const int blueprint[16] = {3, 4, 5, 6, 9, 0, 1, 2, 5, 6, 7, 8, 1, 2, 3, 4};  // bottom row first
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(RoomComponent<Level048Cell>("Panel/Field/Cell" + std::to_string(i)).requiredValue, blueprint[i]) << "cell " << i;
    RotatingRingsModel::State board = engine().Digits();
    EXPECT_FALSE(model.IsSolved(board)) << "the shuffle leaves the board unsolved";
    // Whatever the sockets want, the shuffle moves only plates: the same digits, and the
    // reverse presses bring each plate home.
    RotatingRingsModel::State layout = model.SolvedState();
    for (int ring : Game::Puzzles::LEVEL048_SHUFFLE_RINGS) layout = model.ShiftBack(layout, ring);
    EXPECT_EQ(board, layout);
    for (int ring : Level048Controller::UndoShuffle()) board = model.Apply(board, ring);
    EXPECT_TRUE(model.IsSolved(board));
    // Every plate sits in the socket it was moved to.
    for (int i = 0; i < 16; ++i) {
        const Level048Cell& cell = RoomComponent<Level048Cell>("Panel/Field/Cell" + std::to_string(i));
        ASSERT_NE(cell.digit.Get(), nullptr);
        EXPECT_EQ(cell.digit.Get()->parent(), &cell.transform()) << i;
    }
    std::vector<std::string> order{"OpenEngine"};
    const std::vector<int> undo = Level048Controller::UndoShuffle();
    for (size_t k = 0; k < undo.size(); ++k) {
        order.push_back("Turn" + std::to_string(k + 1));
        EXPECT_EQ(RoomComponent<Game::Hints::TapHint>("Hints/" + order.back())._targetTransform.Get(), &Room(Knob(undo[k])).transform());
    }
}

TEST_F(Level048Test, KnobsTurnTheirRingsAndTheUndoingPressesOpenTheDoor) {
    OpenBoard();
    const RotatingRingsModel model = engine().Model();
    const RotatingRingsModel::State start = engine().Digits();

    TapRoom(Knob(4));
    EXPECT_TRUE(engine().Blocked());
    EXPECT_GE(Playing("Rotate"), 1);
    const float pitch = RoomComponent<Level048Button>(Knob(4)).lastPitch();
    EXPECT_GE(pitch, 0.8f);
    EXPECT_LE(pitch, 1.1f);
    TapRoom(Knob(0));  // during the turn: ignored
    Seconds(0.45f);
    EXPECT_FALSE(engine().Blocked());
    EXPECT_EQ(engine().Digits(), model.Apply(start, 4)) << "only ring 4 turned";
    for (int k = 0; k < 3; ++k) Turn(4);
    EXPECT_EQ(engine().Digits(), start) << "four turns of a ring of four undo themselves";

    const std::vector<int> undo = Level048Controller::UndoShuffle();
    for (size_t k = 0; k + 1 < undo.size(); ++k) Turn(undo[k]);
    EXPECT_FALSE(engine().solved());
    TapRoom(Knob(undo.back()));
    Seconds(0.45f);
    EXPECT_TRUE(engine().solved());
    EXPECT_GE(Playing("Unlock"), 1);
    EXPECT_TRUE(engine().Blocked()) << "a solved board stays blocked";
    EXPECT_NE(StateOf(48), 2);
    Seconds(1.6f);
    EXPECT_NEAR(Room("Panel/Field").transform().localPosition().y, 10.0f, 1e-3f);
    EXPECT_EQ(StateOf(48), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
