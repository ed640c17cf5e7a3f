// Room 50: the start-up shuffle made only of legal taps (a centre without a ball at its turn is
// passed over, so a shuffled board can always be undone by taps: five per turn, in reverse), shown
// on a small fixture and proved for the authored board; then the board with real taps: edge cells
// and presses during a turn do nothing, five taps on a centre undo one shuffle turn, and the solved
// board leaves before the door opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/hints/hints_controller.hpp"
#include "game/hints/tap_hint.hpp"
#include "game/levels/level050/level050_cell.hpp"
#include "game/levels/level050/level050_minigame.hpp"
#include "game/levels/level050/level050_shuffle.hpp"
#include "game/puzzles/hex_grid.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level050::Level050Cell;
using Game::Levels::Level050::Level050Minigame;
using Game::Levels::Level050::Level050Shuffle;
using Game::Puzzles::RotatingRingsModel;
constexpr int NONE = RotatingRingsModel::NO_PIECE;

// Undoes a shuffle with a player's taps: five per turned centre, the last turn first; every tap
// must be one a player could make.
RotatingRingsModel::State UndoByTaps(const RotatingRingsModel& model, RotatingRingsModel::State state, const std::vector<int>& turned) {
    for (auto it = turned.rbegin(); it != turned.rend(); ++it)
        for (int tap = 0; tap < 5; ++tap) {
            const int ring = model.RingAround(*it);
            const auto legal = model.Moves(state);
            EXPECT_NE(std::find(legal.begin(), legal.end(), ring), legal.end()) << "cell " << *it << " holds no ball";
            state = model.Apply(state, ring);
        }
    return state;
}

// A centre and its neighbours out to two steps along the six directions (plus three cells that
// give a second inner cell all six neighbours): two overlapping rings, with the one empty place set
// where the first turn around the centre moves it onto the second ring's centre.
TEST(Level050ShuffleTest, ACentreWithoutABallAtItsTurnIsPassedOverAndTheBoardCanBeUndone) {
    std::vector<Game::Puzzles::HexPoint> points = {{0, 0}};
    for (auto d : Game::Puzzles::HEX_DIRECTIONS) points.push_back(Offset(d));
    for (auto d : Game::Puzzles::HEX_DIRECTIONS) {
        const auto p = Offset(d) + Offset(d);
        points.push_back(p);
    }
    for (auto p : std::vector<Game::Puzzles::HexPoint>{{-1, 2}, {-2, 1}, {1, 1}}) points.push_back(p);
    const auto grid = Game::Puzzles::HexGrid::FromPoints(points);
    std::vector<RotatingRingsModel::Ring> rings;
    for (int c = 0; c < grid.cellCount(); ++c)
        if (grid.IsInner(c)) rings.push_back({grid.Neighbours(c), c});
    ASSERT_GE(rings.size(), 2u);
    std::vector<int> required(static_cast<size_t>(grid.cellCount()), 1);
    const int second = rings[1].centre;
    const auto& around = rings[0].cells;
    const size_t at = static_cast<size_t>(std::find(around.begin(), around.end(), second) - around.begin());
    ASSERT_LT(at, around.size());
    required[static_cast<size_t>(around[(at + 1) % around.size()])] = NONE;
    const RotatingRingsModel model(required, rings);
    ASSERT_TRUE(model.Problems().empty());

    const auto shuffled = Level050Shuffle(model, model.SolvedState(), {rings[0].centre, second, rings[0].centre});
    EXPECT_EQ(shuffled.skipped, (std::vector<int>{second})) << "the second centre holds no ball at its turn";
    EXPECT_EQ(shuffled.turned, (std::vector<int>{rings[0].centre, rings[0].centre}));
    EXPECT_TRUE(model.IsSolved(UndoByTaps(model, shuffled.state, shuffled.turned)));
}

TEST(Level050TemplateTest, ASteampunkRoomWithTheOpeningHintThenOnePerShuffleTurnUndone) {
    ExpectRoomTemplate("templates/levels/level050.json", Game::LevelController::LevelType::Steampunk,
                       {"OpenBoard", "Undo1", "Undo2", "Undo3", "Undo4", "Undo5"});
}

class Level050Test : public RoomTest {
protected:
    int Level() const override { return 50; }
    Level050Minigame& board() { return RoomComponent<Level050Minigame>("Board"); }
    std::string Cell(int i) { return "Board/Panel/Cell" + std::to_string(i); }
    void OpenBoard() {
        TapRoom("Cabinet");
        Seconds(0.6f);
        ASSERT_TRUE(board().shown());
        ASSERT_FALSE(board().IsLocked());
    }
    void Tap(int cell, int times = 1) {
        for (int k = 0; k < times; ++k) {
            TapRoom(Cell(cell));
            Seconds(0.35f);
        }
    }
    // The cell the hint button circles now; -1 when no hint is open, -2 when it circles
    // something else.
    int HintedCell() {
        const Game::Hints::HintAdapter* hint = RoomComponent<Game::Hints::HintsController>("Hints").CurrentHint();
        if (!hint) return -1;
        const auto* tap = dynamic_cast<const Game::Hints::TapHint*>(hint->hint());
        for (int cell = 0; cell < static_cast<int>(board().cells.size()); ++cell)
            if (tap && tap->_targetTransform.Get() == &Room(Cell(cell)).transform()) return cell;
        return -2;
    }
};

TEST_F(Level050Test, APlayerWhoStraysIsLedBackAndToTheSolutionByTheHints) {
    OpenBoard();
    EXPECT_EQ(HintedCell(), board().undoCentres().front());
    Tap(4);
    EXPECT_EQ(HintedCell(), 4) << "a stray turn is undone first";
    Tap(14);
    EXPECT_EQ(HintedCell(), 14) << "the last stray turn first";
    Tap(14, 2);
    EXPECT_EQ(HintedCell(), 14) << "until all five taps of it are done";
    int taps = 0;
    while (!board().solved() && taps < 60) {
        const int cell = HintedCell();
        ASSERT_GE(cell, 0) << "after " << taps << " hinted taps";
        Tap(cell);
        ++taps;
    }
    EXPECT_TRUE(board().solved());
    // Five taps undo each stray turn (two of the second were done), then five per shuffle turn; on
    // this board a turn around 4 may come home early, so the last run can be cut short.
    EXPECT_LE(taps, 5 + 3 + 25);
    EXPECT_GE(taps, 5 + 3 + 20);
}

TEST_F(Level050Test, TheAuthoredShuffleIsMadeOfLegalTapsAndTapsUndoIt) {
    const RotatingRingsModel model = board().Model();
    EXPECT_TRUE(model.Problems().empty());
    EXPECT_EQ(model.rings().size(), 7u) << "one ring around each inner cell";
    EXPECT_TRUE(board().shuffleSkipped().empty()) << "every shuffle centre holds a ball at its turn on this board";
    const std::vector<int> centres(Game::Puzzles::LEVEL050_SHUFFLE_CENTRES.begin(), Game::Puzzles::LEVEL050_SHUFFLE_CENTRES.end());
    const auto shuffle = Level050Shuffle(model, model.SolvedState(), centres);
    EXPECT_EQ(board().Balls(), shuffle.state) << "the room's board is the model's shuffle";
    EXPECT_FALSE(model.IsSolved(board().Balls()));
    EXPECT_TRUE(model.IsSolved(UndoByTaps(model, board().Balls(), shuffle.turned)));
    EXPECT_EQ(board().undoCentres(), (std::vector<int>{9, 10, 8, 14, 4}));
    std::vector<std::string> order{"OpenBoard"};
    for (size_t k = 0; k < board().undoCentres().size(); ++k) {
        order.push_back("Undo" + std::to_string(k + 1));
        EXPECT_EQ(RoomComponent<Game::Hints::TapHint>("Hints/" + order.back())._targetTransform.Get(),
                  &Room(Cell(board().undoCentres()[k])).transform());
    }
}

TEST_F(Level050Test, EdgeAndBusyTapsDoNothingAndFiveTapsPerTurnSolveTheBoard) {
    OpenBoard();
    const RotatingRingsModel model = board().Model();
    const auto start = board().Balls();
    Tap(0);  // an edge cell
    EXPECT_EQ(board().Balls(), start);
    EXPECT_FALSE(board().IsLocked());

    TapRoom(Cell(9));
    EXPECT_TRUE(board().IsLocked());
    EXPECT_GE(Playing("Switch"), 1);
    TapRoom(Cell(4));  // during the turn: ignored
    Seconds(0.35f);
    EXPECT_FALSE(board().IsLocked());
    EXPECT_EQ(board().Balls(), model.Apply(start, model.RingAround(9)));
    Tap(9, 4);
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/Undo1").IsSolved());
    for (int centre : {10, 8, 14}) Tap(centre, 5);
    EXPECT_FALSE(board().solved());
    // The inner ring alternates blue and green, so around the centre two places are as good as
    // none: one more tap ends the five that undo the first shuffle turn.
    TapRoom(Cell(4));
    Seconds(0.35f);
    EXPECT_TRUE(board().solved());
    EXPECT_TRUE(board().IsLocked()) << "a solved board stays locked";
    EXPECT_GE(Playing("Complete"), 1);
    EXPECT_NE(StateOf(50), 2);
    Seconds(1.1f);
    EXPECT_FALSE(Room("Board/Panel").activeSelf());
    EXPECT_EQ(StateOf(50), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

TEST_F(Level050Test, ClosingTheBoardKeepsItsBallsAndTheCabinetOpensItAgain) {
    OpenBoard();
    Tap(9);
    const auto turned = board().Balls();
    TapRoom("Board/Panel/Close");
    Seconds(1.1f);
    EXPECT_FALSE(board().shown());
    EXPECT_TRUE(RoomComponent<engine::Collider2D>("Cabinet").enabled());
    OpenBoard();
    EXPECT_EQ(board().Balls(), turned);
}

}  // namespace
}  // namespace room_test
