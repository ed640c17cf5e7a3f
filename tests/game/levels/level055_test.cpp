// Room 55: the authored tiles fit the board in exactly one way and that way can be reached from
// the tray, then played with real drags: a tile let go on a full cell or away from every cell goes
// back to its own, one dropped near an empty cell takes it, and the release that completes the
// pattern sends the board away and opens the door with no further action.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "game/hints/hint_adapter.hpp"
#include "game/levels/level055/level055_cell.hpp"
#include "game/levels/level055/level055_controller.hpp"
#include "game/levels/level055/level055_element.hpp"
#include "game/puzzles/power_lines.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level055::Level055Controller;
using Game::Levels::Level055::Level055Element;
using Board = Game::Puzzles::EdgeMatchModel;

TEST(Level055TemplateTest, ADaVinciRoomWithItsOneHint) {
    ExpectRoomTemplate("templates/levels/level055.json", Game::LevelController::LevelType::DaVinci, {"MatchTiles"});
}

class Level055Test : public RoomTest {
protected:
    int Level() const override { return 55; }
    Level055Controller& controller() { return RoomComponent<Level055Controller>("Board"); }
    Level055Element& tile(int t) { return *controller().elements[static_cast<size_t>(t)]; }
    engine::Vec2 CellCentre(int c) { return controller().cells[static_cast<size_t>(c)]->Position(); }
    // Presses on tile t and lets go at `to` (world).
    void DropTile(int t, engine::Vec2 to) {
        const engine::Vec2 from = tile(t).transform().position().XY();
        DragFrom(from, to - from);
        Frames(2);
    }
    int CellOf(int t) { return controller().State()[static_cast<size_t>(t)]; }
};

TEST_F(Level055Test, TheTilesFitTheBoardOneWayReachableFromTheTray) {
    const Board board = controller().Model();
    ASSERT_TRUE(board.Problems().empty()) << board.Problems().front();
    const Board::State start = controller().State();
    EXPECT_FALSE(board.IsSolved(start));
    const int tiles = static_cast<int>(start.size());

    // Every way to lay the tiles on the board's cells (those with neighbours: the first `tiles`).
    std::vector<int> cells(static_cast<size_t>(tiles));
    std::iota(cells.begin(), cells.end(), 0);
    std::vector<Board::State> fits;
    do {
        if (board.IsSolved(cells)) fits.push_back(cells);
    } while (std::next_permutation(cells.begin(), cells.end()));
    ASSERT_EQ(fits.size(), 1u) << "one picture, no twin tiles";
    EXPECT_EQ(fits[0], controller().solution);

    // From the tray each tile goes straight to its place: every move legal, the last one solves it.
    Board::State state = start;
    for (int t = 0; t < tiles; ++t) {
        const Board::Move move{t, fits[0][static_cast<size_t>(t)]};
        const auto legal = board.Moves(state);
        ASSERT_NE(std::find(legal.begin(), legal.end(), move), legal.end()) << board.ToString(move);
        state = board.Apply(state, move);
    }
    EXPECT_TRUE(board.IsSolved(state));
}

TEST_F(Level055Test, ATileGoesBackUnlessItIsLetGoNearAnEmptyCell) {
    const int home = CellOf(0);
    struct Case {
        const char* what;
        engine::Vec2 offset;  // from the target cell's centre
        int cell;             // the target cell (-1: none, a point between cells)
        bool taken;
    };
    const int full = CellOf(1);
    const Case cases[] = {
        {"onto a cell another tile holds", {0, 0}, full, false},
        {"0.6 from an empty cell", {0.6f, 0}, 0, false},
        {"0.4 from an empty cell", {0.4f, 0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DropTile(0, CellCentre(c.cell) + c.offset);
        EXPECT_GE(Playing("TouchUp"), 1);
        EXPECT_EQ(CellOf(0), c.taken ? c.cell : home);
        const engine::Vec2 on = CellCentre(CellOf(0));
        EXPECT_NEAR(tile(0).transform().position().x, on.x, 1e-3f) << "settled in its cell";
        EXPECT_NEAR(tile(0).transform().localPosition().z, 0.0f, 1e-3f);
        Seconds(0.3f);
    }
}

TEST_F(Level055Test, TheReleaseThatCompletesThePatternSendsTheBoardAway) {
    const std::vector<int> fit = controller().solution;
    for (size_t t = 0; t < fit.size(); ++t) {
        EXPECT_FALSE(controller().completed());
        DropTile(static_cast<int>(t), CellCentre(fit[t]));
        ASSERT_EQ(CellOf(static_cast<int>(t)), fit[t]) << "tile " << t;
    }
    EXPECT_TRUE(controller().completed());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/MatchTiles").IsSolved());
    EXPECT_GE(Playing("Unlock"), 1);
    EXPECT_FALSE(tile(0).enabled()) << "the tiles stop";
    Seconds(1.05f);
    EXPECT_FALSE(Room("Board").activeSelf());
    EXPECT_TRUE(room()->doorsOpening());
    EXPECT_EQ(StateOf(55), 2);
}

TEST_F(Level055Test, TheHintDragsAnOutOfPlaceTileToItsCell) {
    const std::vector<int> fit = controller().solution;
    const Board::State state = controller().State();
    int first = 0;
    while (state[static_cast<size_t>(first)] == fit[static_cast<size_t>(first)]) ++first;
    EXPECT_NEAR(Room("Hints/MatchTiles/From").transform().position().x, tile(first).transform().position().x, 1e-3f);
    EXPECT_NEAR(Room("Hints/MatchTiles/To").transform().position().x, CellCentre(fit[static_cast<size_t>(first)]).x, 1e-3f);
    DropTile(first, CellCentre(fit[static_cast<size_t>(first)]));
    EXPECT_NEAR(Room("Hints/MatchTiles/From").transform().position().x, tile(first + 1).transform().position().x, 1e-3f)
        << "it moves on after the drop";
}

}  // namespace
}  // namespace room_test
