// The sliding-block field: occupancy, how far a pressed block may slide, the snap on release, the win
// cell, authoring faults, and the field the room ships with, solved by the search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/search.hpp"
#include "game/puzzles/sliding_blocks.hpp"

namespace {

using Game::Puzzles::SlidingBlocksModel;
using Block = SlidingBlocksModel::Block;
using Range = SlidingBlocksModel::Range;
constexpr auto H = SlidingBlocksModel::Axis::Horizontal;
constexpr auto V = SlidingBlocksModel::Axis::Vertical;

TEST(SlidingBlocksTest, TheRoomFieldIsSoundAndItsShortestSolutionTakesTwentyNineSlides) {
    const SlidingBlocksModel field = SlidingBlocksModel::DefaultField();
    EXPECT_TRUE(field.Problems().empty()) << testing::PrintToString(field.Problems());
    const auto start = field.InitialState();
    EXPECT_EQ(field.ToString(start),
              ".bbbdd\n"
              "cciig.\n"
              "jGGmg.>\n"
              "j.fmkk\n"
              "..flle\n"
              "...hhe\n");
    EXPECT_FALSE(field.IsSolved(start));

    const auto result = Solve(field, start);
    ASSERT_TRUE(result.solved) << field.ToString(start);
    // A slide moves one block any distance in one drag; fewer is impossible.
    EXPECT_EQ(result.moves.size(), 29u) << Game::Puzzles::ToString(field, result.moves);
    const auto end = Play(field, start, result.moves);
    EXPECT_TRUE(field.IsSolved(end)) << field.ToString(end);
    EXPECT_EQ(field.FieldMask(end)[22], 1);
    EXPECT_EQ(field.FieldMask(end)[23], 1) << "the golden block lies on columns 4 and 5 of row 3";
}

TEST(SlidingBlocksTest, APressMeasuresTheFreeCellsUpToTheFirstBlockOrTheEdge) {
    // Row 0: a horizontal pair at columns 2-3, another block at column 5; a vertical pair at
    // column 0 rows 2-3 with a block at row 5 above it.
    const SlidingBlocksModel field({{H, 2, 2}, {V, 1, 5}, {V, 2, 12}, {H, 1, 30}, {H, 2, 7}}, 0);
    ASSERT_TRUE(field.Problems().empty()) << testing::PrintToString(field.Problems());
    const auto s = field.InitialState();
    struct Case {
        int block;
        Range range;
    };
    const Case cases[] = {
        {0, {2, 1}},  // two free columns to the left, one to the right before the block at column 5
        {1, {0, 5}},  // at column 5 row 0: nothing below, the whole column above
        {2, {2, 1}},  // rows 0-1 below are free, row 4 above, then the block at row 5
        {3, {0, 5}},  // the single cell at row 5 column 0: the edge on the left, the row free
        {4, {1, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(field.DragRange(s, c.block), c.range) << "block " << c.block << "\n" << field.ToString(s);

    // A slide beyond the range, or of no block, changes nothing; one inside it moves by whole cells.
    EXPECT_EQ(field.Apply(s, {0, 2}), s);
    EXPECT_EQ(field.Apply(s, {0, -3}), s);
    EXPECT_EQ(field.Apply(s, {9, 1}), s);
    EXPECT_EQ(field.Apply(s, {0, -2})[0], 0);
    EXPECT_EQ(field.Apply(s, {2, 1})[2], 18) << "a vertical block moves a whole row (6 cells) per step";
}

TEST(SlidingBlocksTest, ABoxedInBlockCannotMove) {
    const SlidingBlocksModel field({{H, 2, 1}, {V, 1, 0}, {V, 1, 3}}, 0);
    const auto s = field.InitialState();
    EXPECT_EQ(field.DragRange(s, 0), (Range{0, 0}));
    for (const auto& move : field.Moves(s)) EXPECT_NE(move.block, 0) << field.ToString(move);
}

TEST(SlidingBlocksTest, TheGoldenBlockOnItsExitCellWinsWhateverMovedLast) {
    // The golden block slides onto the exit, then another block moves: still solved.
    const SlidingBlocksModel field({{H, 2, 20}, {V, 2, 10}}, 0);
    auto s = field.Apply(field.InitialState(), {0, 2});
    EXPECT_EQ(s[0], 22);
    EXPECT_TRUE(field.IsSolved(s));
    s = field.Apply(s, {1, -1});
    EXPECT_EQ(s[1], 4);
    EXPECT_TRUE(field.IsSolved(s));
    // Any block on cell 22 that is not the golden one does not win.
    const SlidingBlocksModel other({{H, 2, 18}, {H, 2, 22}}, 0);
    EXPECT_FALSE(other.IsSolved(other.InitialState()));
}

TEST(SlidingBlocksTest, AReleaseSnapsToTheNearestCellAndAHalfGoesToTheEvenOne) {
    struct Case {
        float cells;
        int snapped;
    };
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {2.49f, 2}, {2.51f, 3}, {4.0f, 4}, {-0.4f, 0}, {5.6f, 5}};
    for (const Case& c : cases) EXPECT_EQ(SlidingBlocksModel::SnapIndex(c.cells), c.snapped) << c.cells;
    for (int cell = 0; cell < 6; ++cell) {
        const auto centre = SlidingBlocksModel::CellCentre(cell, cell);
        EXPECT_EQ(SlidingBlocksModel::SnapColumn(centre.x + 0.4f), cell);
        EXPECT_EQ(SlidingBlocksModel::SnapRow(centre.y - 0.4f), cell);
    }
    EXPECT_FLOAT_EQ(SlidingBlocksModel::CellCentre(4, 3).x, 4 * 0.87f - 2.088f);
    EXPECT_FLOAT_EQ(SlidingBlocksModel::CellCentre(4, 3).y, 3 * 0.87f - 1.914f);
}

TEST(SlidingBlocksTest, AuthoringFaultsAreNamed) {
    struct Case {
        std::vector<Block> blocks;
        int golden;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {{{H, 2, 0}, {V, 2, 1}}, 0, {"block 1: cell 1 is already covered by block 0"}},
        {{{H, 3, 4}}, 0, {"block 0: 3 cells from cell 4 leave the field"}},
        {{{V, 2, 30}}, 0, {"block 0: 2 cells from cell 30 leave the field"}},
        {{{H, 0, 3}, {H, 2, 40}}, 0, {"block 0: size 0 is below 1", "block 1: cell 40 is off the field"}},
        {{{H, 2, 0}}, 1, {"the golden block 1 is not one of the 1 blocks"}},
    };
    for (const Case& c : cases) {
        const SlidingBlocksModel field(c.blocks, c.golden);
        EXPECT_EQ(field.Problems(), c.problems);
    }
}

}  // namespace
