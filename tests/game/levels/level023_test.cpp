// Room 23: the authored tile field proved solvable by the tile-picture model from its start, then
// the field with real taps: a tile tapped twice is deselected without a swap, a swap exchanges the
// tiles between the cells (the two swapping cells wait, the others do not), and the whole mask
// turns the cells off and lifts the field before the door opens.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level023/level023_cell.hpp"
#include "game/levels/level023/level023_controller.hpp"
#include "game/puzzles/search.hpp"
#include "room_fixture.hpp"
#include "room_template_check.hpp"

namespace room_test {
namespace {

using Game::Levels::Level023::Level023Cell;
using Game::Levels::Level023::Level023Controller;

// The list has eight names for nine cells: it goes from PlaceTile1 to PlaceTile3, as there is no
// hint for tile 2.
TEST(Level023TemplateTest, AMayaRoomWithOneHintPerMisplacedTileInOrder) {
    ExpectRoomTemplate("templates/levels/level023.json", Game::LevelController::LevelType::Maya,
                       {"PlaceTile0", "PlaceTile1", "PlaceTile3", "PlaceTile4", "PlaceTile5", "PlaceTile6", "PlaceTile7",
                      "PlaceTile8"});
}

class Level023Test : public RoomTest {
protected:
    int Level() const override { return 23; }
    Level023Controller& field() { return RoomComponent<Level023Controller>("Field"); }
    std::string Cell(int c) { return "Field/Cell" + std::to_string(c); }
    Level023Cell& cell(int c) { return RoomComponent<Level023Cell>(Cell(c)); }
    // Reads whichever tile the cell holds at the moment of the call, so after a swap the same
    // index gives the scale of the other tile.
    float TileScale(int c) { return cell(c).currentElement.Get()->localScale().x; }
    // The wait outlasts the exchange. Cells that are still swapping take no taps, so a following
    // Swap on one of them would lose its tap without it.
    void Swap(int a, int b) {
        TapRoom(Cell(a));
        TapRoom(Cell(b));
        Seconds(1.1f);
    }
};

TEST_F(Level023Test, TheAuthoredFieldIsAPermutationOfItsTilesAndSolvableFromItsStart) {
    const auto model = field().Model();
    const auto start = field().State();
    // Nine tiles that each count once in nine slots make a permutation. The check for a negative
    // tile has to stop the test, because the number is used as an index right after it.
    std::vector<int> seen(9, 0);
    for (int tile : start.tiles) {
        ASSERT_GE(tile, 0) << "every cell holds a tile that some cell wants: " << model.ToString(start);
        ++seen[static_cast<size_t>(tile)];
    }
    for (int count : seen) EXPECT_EQ(count, 1) << model.ToString(start);
    EXPECT_FALSE(model.IsSolved(start));
    const auto direct = model.DirectSolution(start);
    EXPECT_TRUE(model.IsSolved(Game::Puzzles::Play(model, start, direct)));
    // The search is independent of DirectSolution, and its six moves pin the authored start:
    // another arrangement of the tiles may need another number here.
    const auto shortest = Game::Puzzles::Solve(model, start);
    ASSERT_TRUE(shortest.solved);
    EXPECT_EQ(shortest.moves.size(), 6u) << Game::Puzzles::ToString(model, shortest.moves);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(cell(c).currentElement.Get()->parent(), &Room(Cell(c)).transform()) << "each tile sits in its cell";
}

TEST_F(Level023Test, ATileTappedTwiceIsDeselectedAndASwapExchangesTheTilesBetweenTheCells) {
    TapRoom(Cell(0));
    EXPECT_GE(Playing("Click"), 1);
    Seconds(0.35f);
    // A selected tile shrinks to 1 / 1.5, about 0.667 of its size. The 0.35 s before each reading
    // lets the scale change end.
    EXPECT_NEAR(TileScale(0), 1.0f / 1.5f, 1e-3f);
    EXPECT_EQ(field().selectedCell(), &cell(0));
    TapRoom(Cell(0));
    Seconds(0.35f);
    EXPECT_NEAR(TileScale(0), 1.0f, 1e-3f);
    EXPECT_EQ(field().selectedCell(), nullptr) << "deselected, nothing swapped";

    // The pointers are taken before the swap, so the checks below can tell that the tiles
    // themselves moved, not just their looks.
    engine::Transform* tile0 = cell(0).currentElement.Get();
    engine::Transform* tile1 = cell(1).currentElement.Get();
    TapRoom(Cell(1));
    TapRoom(Cell(0));
    Seconds(0.2f);
    // The two swapping cells wait; another cell takes its tap.
    TapRoom(Cell(1));
    // Had cell 1 taken the tap in the middle of its swap, it would now be the selected cell.
    EXPECT_EQ(field().selectedCell(), nullptr);
    TapRoom(Cell(4));
    EXPECT_EQ(field().selectedCell(), &cell(4));
    // Deselects cell 4 again, so the only exchange under way is the one between cells 0 and 1.
    TapRoom(Cell(4));
    // With the 0.2 s above this makes 1.1 s, the same time that Swap allows.
    Seconds(0.9f);
    EXPECT_EQ(cell(0).currentElement.Get(), tile1);
    EXPECT_EQ(cell(1).currentElement.Get(), tile0);
    EXPECT_EQ(tile1->parent(), &Room(Cell(0)).transform());
    EXPECT_NEAR(tile1->localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(TileScale(0), 1.0f, 1e-3f) << "turned in again";
    EXPECT_NEAR(TileScale(1), 1.0f, 1e-3f);
    EXPECT_TRUE(cell(0).Valid());
    EXPECT_TRUE(RoomComponent<Game::Hints::HintAdapter>("Hints/PlaceTile0").IsSolved());
    EXPECT_FALSE(field().completed());
}

TEST_F(Level023Test, TheWholeMaskTurnsTheCellsOffAndLiftsTheFieldBeforeTheDoor) {
    const auto model = field().Model();
    // The moves are worked out once, from the state before the first swap, so they have to be
    // played in order and each must finish before the next.
    for (const auto& move : model.DirectSolution(field().State())) Swap(move.cell, move.other);
    ASSERT_TRUE(field().completed());
    EXPECT_FALSE(RoomComponent<engine::Collider2D>(Cell(3)).enabled());
    EXPECT_NE(StateOf(23), 2);
    Seconds(2.6f);
    EXPECT_NEAR(Room("Field").transform().localPosition().y, 10.0f, 1e-3f);
    EXPECT_EQ(StateOf(23), 2);
    EXPECT_TRUE(room()->doorsOpening());
}

}  // namespace
}  // namespace room_test
