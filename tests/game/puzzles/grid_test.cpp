// Square and hexagonal grids: coordinates, neighbours at the edges, directions and turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/puzzles/hex_grid.hpp"
#include "game/puzzles/square_grid.hpp"
#include "game/puzzles/wrap.hpp"

namespace {

using namespace Game::Puzzles;

TEST(GridWrapTest, WrapsBothWays) {
    struct Case {
        int value, count, wrapped;
    };
    // Negative values come out in 0 .. count - 1, which the % operator alone does not give: -13 %
    // 12 is -1 in C++, while the wrapped value is 11. A count of zero or less gives 0 instead of
    // dividing by it.
    for (Case c : {Case{0, 12, 0}, Case{12, 12, 0}, Case{13, 12, 1}, Case{-1, 12, 11}, Case{-13, 12, 11},
                   Case{-4, 4, 0}, Case{5, 0, 0}, Case{5, -3, 0}})
        EXPECT_EQ(Wrap(c.value, c.count), c.wrapped) << c.value << " mod " << c.count;
}

TEST(SquareGridTest, IndicesRunAlongRowsFromTheBottomLeft) {
    const SquareGrid grid(6, 6);
    // An index is y * width + x, here 3 * 6 + 4 = 22.
    EXPECT_EQ(grid.Index({4, 3}), 22);
    EXPECT_EQ(grid.PointAt(22), (GridPoint{4, 3}));
    for (int i = 0; i < grid.cellCount(); ++i) EXPECT_EQ(grid.Index(grid.PointAt(i)), i);
    // A grid that is not square tells width from height: (2, 1) is 1 * 3 + 2 = 5, while
    // multiplying by the height would give 4.
    const SquareGrid wide(3, 2);
    EXPECT_EQ(wide.Index({2, 1}), 5);
    EXPECT_FALSE(wide.Contains(GridPoint{3, 0}));
    EXPECT_FALSE(wide.Contains(GridPoint{0, -1}));
    // Contains also takes an index. Six cells have indices 0 to 5, so 6 is the first one outside.
    EXPECT_FALSE(wide.Contains(6));
}

TEST(SquareGridTest, NeighboursStopAtTheEdges) {
    const SquareGrid grid(3, 2);
    struct Case {
        GridPoint cell;
        std::vector<GridPoint> neighbours;  // Right, Up, Left, Down order
    };
    // Missing neighbours are skipped, not filled with a placeholder, so a position in the list
    // does not tell the direction. Cell (1, 0) has nothing below it and lists three cells: right,
    // up, left.
    const Case cases[] = {
        {{0, 0}, {{1, 0}, {0, 1}}},
        {{1, 0}, {{2, 0}, {1, 1}, {0, 0}}},
        {{2, 1}, {{1, 1}, {2, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.Neighbours(c.cell), c.neighbours) << c.cell.ToString();
    // Asking for a single direction, by contrast, gives an empty optional at the edge.
    EXPECT_FALSE(grid.Neighbour({2, 1}, SquareDirection::Right).has_value());
    EXPECT_EQ(grid.Neighbour({2, 1}, SquareDirection::Down), (GridPoint{2, 0}));
}

TEST(SquareGridTest, DirectionsTurnCounterClockwise) {
    EXPECT_EQ(Turn(SquareDirection::Right, 1), SquareDirection::Up);
    EXPECT_EQ(Turn(SquareDirection::Right, -1), SquareDirection::Down);
    // Turns wrap after four quarters: 5 is the same as 1, and one step on from Down is Right.
    EXPECT_EQ(Turn(SquareDirection::Down, 5), SquareDirection::Right);
    for (SquareDirection d : SQUARE_DIRECTIONS) {
        EXPECT_EQ(Offset(d) + Offset(Opposite(d)), (GridPoint{0, 0}));
        EXPECT_EQ(Opposite(Opposite(d)), d);
    }
}

TEST(SquareGridTest, TurningAGridMovesEveryCellOntoTheTurnedGrid) {
    const SquareGrid grid(3, 2);
    // A quarter turn counter-clockwise: the bottom-right corner becomes the top-right one.
    EXPECT_EQ(grid.Turn({2, 0}, 1), (GridPoint{1, 2}));
    // A quarter turn sends (x, y) to (height - 1 - y, x). With height 2, (0, 0) goes to (1, 0) and
    // (2, 0) to (1, 2), so coordinates stay non-negative without a shift by the caller.
    EXPECT_EQ(grid.Turn({0, 0}, 1), (GridPoint{1, 0}));
    // An odd number of quarters swaps the sides, 3 by 2 becoming 2 by 3. Turned points must
    // therefore be checked against the turned grid, not the original.
    EXPECT_EQ(grid.Turned(1).width(), 2);
    for (int turns : {1, 2, 3, -1}) {
        const SquareGrid turned = grid.Turned(turns);
        // A set drops duplicates, so six distinct points, each inside the six-cell turned grid,
        // mean that every cell is filled exactly once.
        std::set<GridPoint> landed;
        for (int i = 0; i < grid.cellCount(); ++i) {
            const GridPoint p = grid.Turn(grid.PointAt(i), turns);
            EXPECT_TRUE(turned.Contains(p)) << p.ToString();
            landed.insert(p);
        }
        EXPECT_EQ(landed.size(), static_cast<size_t>(grid.cellCount())) << "no two cells land on one";
    }
    for (int i = 0; i < grid.cellCount(); ++i) {
        EXPECT_EQ(grid.Turn(grid.PointAt(i), 4), grid.PointAt(i));
        EXPECT_EQ(grid.Turn(grid.PointAt(i), -1), grid.Turn(grid.PointAt(i), 3));
    }
}

TEST(HexGridTest, FacingSidesAreThreeApartAndOffsetsCancel) {
    for (HexDirection d : HEX_DIRECTIONS) {
        // The enum's order matters: sides are numbered counter-clockwise from Top = 0, so the
        // facing side is three steps on. Top 0 faces Bottom 3, and RightTop 5 faces LeftBottom (5
        // + 3) % 6 = 2.
        EXPECT_EQ(static_cast<int>(Opposite(d)), (static_cast<int>(d) + 3) % 6);
        EXPECT_EQ(Offset(d) + Offset(Opposite(d)), (HexPoint{0, 0}));
        EXPECT_EQ(Turn(d, 6), d);
    }
    EXPECT_EQ(Turn(HexDirection::Top, 1), HexDirection::LeftTop) << "turns go counter-clockwise";
    EXPECT_EQ(Turn(HexDirection::Top, -1), HexDirection::RightTop);
    EXPECT_STREQ(ToString(HexDirection::RightBottom), "RightBottom");
}

TEST(HexGridTest, DirectionsPointWhereTheirNamesSay) {
    // Each neighbour's centre lies in the named direction, one cell width (root 3 radii) away.
    struct Case {
        HexDirection d;
        float x, y;  // sign of the offset (0: none)
    };
    const Case cases[] = {{HexDirection::Top, 0, 1},         {HexDirection::LeftTop, -1, 1},
                          {HexDirection::LeftBottom, -1, -1}, {HexDirection::Bottom, 0, -1},
                          {HexDirection::RightBottom, 1, -1}, {HexDirection::RightTop, 1, 1}};
    for (const Case& c : cases) {
        // The offset from (0, 0) is itself the neighbour's coordinate, so its centre is also the
        // vector between the two cells. With radius 1 its length is root 3, about 1.732.
        const engine::Vec2 centre = HexCentre(Offset(c.d), 1.0f);
        EXPECT_NEAR(centre.Length(), 1.7320508f, 1e-5f) << ToString(c.d);
        // The 0.01 band lets a tiny rounding error count as zero, which Top and Bottom need for x.
        EXPECT_EQ(centre.x > 0.01f ? 1 : centre.x < -0.01f ? -1 : 0, static_cast<int>(c.x)) << ToString(c.d);
        EXPECT_EQ(centre.y > 0.01f ? 1 : centre.y < -0.01f ? -1 : 0, static_cast<int>(c.y)) << ToString(c.d);
    }
}

TEST(HexGridTest, AGridFromPointsLinksNeighboursBothWays) {
    // A flower: one centre and its six neighbours.
    std::vector<HexPoint> points = {{0, 0}};
    // Points keep their order as cell indices, so the neighbour in direction d becomes cell d + 1.
    // Bottom is 3, hence cell 4 in the checks below.
    for (HexDirection d : HEX_DIRECTIONS) points.push_back(Offset(d));
    const HexGrid grid = HexGrid::FromPoints(points);
    EXPECT_TRUE(grid.IsInner(0));
    EXPECT_EQ(grid.Neighbours(0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(grid.Link(0, HexDirection::Bottom), 4);
    // The top petal touches the centre below it and the petals on its lower left and lower right.
    EXPECT_EQ(grid.Link(1, HexDirection::Bottom), 0);
    EXPECT_EQ(grid.Link(1, HexDirection::LeftBottom), 2);
    EXPECT_EQ(grid.Link(1, HexDirection::RightBottom), 6);
    EXPECT_EQ(grid.Link(1, HexDirection::Top), HexGrid::NONE);
    // A cell is inner when all six sides have a neighbour. The top petal has three, so it is not.
    EXPECT_FALSE(grid.IsInner(1));
    EXPECT_TRUE(grid.Problems().empty());
    EXPECT_EQ(grid.Find({0, -1}), 4);
    EXPECT_EQ(grid.Find({5, 5}), HexGrid::NONE);
    // A cell index outside the grid reads as no neighbour, while a repeated point is refused with
    // an exception when the grid is built.
    EXPECT_EQ(grid.Link(99, HexDirection::Top), HexGrid::NONE);
    EXPECT_THROW(HexGrid::FromPoints({{0, 0}, {1, 0}, {0, 0}}), std::invalid_argument);
}

TEST(HexGridTest, AuthoredLinksThatDoNotFitAreReported) {
    using L = HexGrid::Links;
    // Each row lists a cell's six sides in enum order: Top, LeftTop, LeftBottom, Bottom,
    // RightBottom, RightTop.
    const int N = HexGrid::NONE;
    // Cell 0's top is cell 1 and cell 1's bottom is cell 0: fine. The rest are faults.
    const HexGrid grid = HexGrid::FromLinks({
        L{1, N, N, N, N, 7},  // right-top to a cell that does not exist
        L{N, N, N, 0, 1, N},  // right-bottom to itself
        L{N, N, N, 1, N, N},  // bottom to cell 1, whose top is empty
    });
    // FromLinks accepts faulty links and leaves Problems to name them, in cell order. The whole
    // list is compared, so the sound pair between cells 0 and 1 must add no entry.
    EXPECT_EQ(grid.Problems(), (std::vector<std::string>{
                                   "cell 0 side RightTop: links to cell 7, which does not exist",
                                   "cell 1 side RightBottom: links to itself",
                                   "cell 2 side Bottom: links to cell 1, whose side Top does not link back",
                               }));
    EXPECT_EQ(grid.Link(0, HexDirection::RightTop), HexGrid::NONE) << "a broken link reads as no neighbour";
}

TEST(HexGridTest, TurningSidesKeepsThemInOrder) {
    const HexSides<char> sides = {'a', 'b', 'c', 'd', 'e', 'f'};
    // A positive turn moves the value at side i to side i + 1, and the last one comes round to the
    // front: 'f' goes from 5 to 0.
    EXPECT_EQ(TurnSides(sides, 1), (HexSides<char>{'f', 'a', 'b', 'c', 'd', 'e'}));
    // Turning by -2 equals turning by 4: 'c' moves from side 2 to side 0, and 'a' from 0 to 4.
    EXPECT_EQ(TurnSides(sides, -2), (HexSides<char>{'c', 'd', 'e', 'f', 'a', 'b'}));
    EXPECT_EQ(TurnSides(sides, 6), sides);
}

}  // namespace
