// The power-line field and the coloured-edge board on one hexagonal grid: how power floods and
// counts terminals, drops onto cells, and both boards solved by the search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/hex_grid.hpp"
#include "game/puzzles/power_lines.hpp"
#include "game/puzzles/search.hpp"

namespace {

using namespace Game::Puzzles;
using Power = PowerLineModel::PowerState;
using D = HexDirection;
constexpr int OFF = PowerLineModel::OFF_FIELD;

PowerLineModel::Piece Open(std::initializer_list<D> sides) {
    PowerLineModel::Piece piece{};
    for (D d : sides) piece[static_cast<size_t>(d)] = true;
    return piece;
}

// A centre cell 0 and its six neighbours 1..6 (Top, LeftTop, ... RightTop); terminals on the first
// five, each opening towards the centre, and the pieces given, all off the field.
PowerLineModel Star(std::vector<PowerLineModel::Piece> pieces, PowerLineModel::Piece firstTerminal = Open({D::Bottom})) {
    std::vector<HexPoint> points = {{0, 0}};
    for (D d : HEX_DIRECTIONS) points.push_back(Offset(d));
    std::vector<PowerLineModel::Terminal> terminals;
    for (int k = 0; k < 5; ++k) {
        const D outwards = HEX_DIRECTIONS[static_cast<size_t>(k)];
        terminals.push_back({k + 1, k == 0 ? firstTerminal : Open({Opposite(outwards)})});
    }
    const size_t count = pieces.size();
    return PowerLineModel(HexGrid::FromPoints(points), terminals, std::move(pieces), std::vector<int>(count, OFF));
}

TEST(PowerLinesTest, FiveTerminalsJoinedOpenTheFieldAndEachCountsItselfToo) {
    const PowerLineModel field = Star({Open({D::Top, D::LeftTop, D::LeftBottom, D::Bottom, D::RightBottom, D::RightTop})});
    ASSERT_TRUE(field.Problems().empty()) << testing::PrintToString(field.Problems());
    EXPECT_FALSE(field.IsSolved(field.SolvedState()));
    const auto joined = field.Apply(field.SolvedState(), {0, 0});
    EXPECT_TRUE(field.IsSolved(joined)) << field.ToString(joined);
    // The centre opens back towards the terminal the flood started from, so it is counted as well.
    for (int t = 0; t < 5; ++t) EXPECT_EQ(field.ReachedTerminals(joined, t), 5);
    const auto power = field.PowerStates(joined);
    EXPECT_EQ(power[0], Power::TurnedOn);
    EXPECT_EQ(power[1], Power::AlwaysTurnedOn);
    EXPECT_EQ(power[6], Power::TurnedOff) << "an empty cell carries nothing";

    const auto result = Solve(field, field.SolvedState());
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.moves, (std::vector<PowerLineModel::Move>{{0, 0}}));
}

TEST(PowerLinesTest, FourOfFiveTerminalsLightTheirCellsButDoNotOpen) {
    const PowerLineModel field = Star({Open({D::Top, D::LeftTop, D::LeftBottom, D::Bottom})});
    const auto state = field.Apply(field.SolvedState(), {0, 0});
    EXPECT_EQ(field.PowerStates(state)[0], Power::TurnedOn);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(field.ReachedTerminals(state, t), 4) << "itself and three others";
    EXPECT_EQ(field.ReachedTerminals(state, 4), 0) << "the centre is closed towards the fifth";
    EXPECT_FALSE(field.IsSolved(state));
}

TEST(PowerLinesTest, ATerminalWhosePieceFacesAwayGivesNoPower) {
    const PowerLineModel field = Star({Open({D::Top, D::LeftTop, D::LeftBottom, D::Bottom, D::RightBottom, D::RightTop})},
                                      Open({D::Top}));  // the top terminal opens away from the centre
    const auto state = field.Apply(field.SolvedState(), {0, 0});
    EXPECT_EQ(field.ReachedTerminals(state, 0), 0);
    EXPECT_EQ(field.ReachedTerminals(state, 1), 4) << "the others no longer reach the top terminal";
    EXPECT_FALSE(field.IsSolved(state));
}

TEST(PowerLinesTest, ALoopBackIntoTheStartingTerminalCountsItAgain) {
    // Three cells touching each other: a terminal and two pieces, every facing side open.
    const HexGrid grid = HexGrid::FromPoints({{0, 0}, {0, 1}, {1, 0}});
    const PowerLineModel field(grid, {{0, Open({D::Top, D::RightTop})}},
                               {Open({D::Bottom, D::RightBottom}), Open({D::LeftTop, D::LeftBottom})}, {1, 2});
    ASSERT_TRUE(field.Problems().empty());
    EXPECT_EQ(field.ReachedTerminals(field.SolvedState(), 0), 2);
    const auto power = field.PowerStates(field.SolvedState());
    EXPECT_EQ(power, (std::vector<Power>{Power::AlwaysTurnedOn, Power::TurnedOn, Power::TurnedOn}));
}

TEST(PowerLinesTest, APieceGoesOnlyOntoAFreeCellAndADropFindsTheFirstCellInRange) {
    const PowerLineModel field = Star({Open({D::Top}), Open({D::Bottom})});
    auto state = field.Apply(field.SolvedState(), {0, 0});
    EXPECT_EQ(field.Apply(state, {1, 0}), state) << "the centre already holds a piece";
    EXPECT_EQ(field.Apply(state, {1, 3}), state) << "a terminal's cell is never free";
    for (const auto& move : field.Moves(state)) EXPECT_TRUE(move.cell == 6) << field.ToString(move);

    const std::vector<engine::Vec2> centres = {{0, 0}, {0.3f, 0}, {2, 0}};
    struct Case {
        engine::Vec2 drop;
        int cell;
    };
    for (Case c : {Case{{0.2f, 0}, 0}, Case{{0.4f, 0}, 1}, Case{{1.7f, 0}, 2}, Case{{2.4f, 0}, -1}, Case{{1.0f, 0}, -1}, Case{{0, 0.4f}, -1}})
        EXPECT_EQ(FirstCellWithin(centres, c.drop, PowerLineModel::DROP_RADIUS), c.cell) << c.drop.x << ", " << c.drop.y;
}

TEST(PowerLinesTest, AFieldThatNeedsSeveralPiecesIsSolvedByTheSearch) {
    // A hexagon of 19 cells; terminals at the top and bottom of the middle column and on three
    // sides of the centre. The centre needs a five-way piece and the column two straights; a bend
    // is a decoy.
    std::vector<HexPoint> points;
    for (int q = -2; q <= 2; ++q)
        for (int r = -2; r <= 2; ++r)
            if (std::abs(q + r) <= 2) points.push_back({q, r});
    const HexGrid grid = HexGrid::FromPoints(points);
    const PowerLineModel field(grid,
                               {{grid.Find({0, 2}), Open({D::Bottom})},
                                {grid.Find({0, -2}), Open({D::Top})},
                                {grid.Find({-1, 1}), Open({D::RightBottom})},
                                {grid.Find({-1, 0}), Open({D::RightTop})},
                                {grid.Find({1, 0}), Open({D::LeftBottom})}},
                               {Open({D::LeftTop, D::LeftBottom}), Open({D::Top, D::Bottom}),
                                Open({D::Top, D::Bottom, D::LeftTop, D::LeftBottom, D::RightTop}), Open({D::Top, D::Bottom})},
                               {OFF, OFF, OFF, OFF});
    ASSERT_TRUE(field.Problems().empty()) << testing::PrintToString(field.Problems());
    const auto result = Solve(field, field.SolvedState());
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.moves.size(), 3u) << ToString(field, result.moves);
    const auto end = Play(field, field.SolvedState(), result.moves);
    EXPECT_EQ(end[2], grid.Find({0, 0})) << field.ToString(end);
    EXPECT_EQ(end[0], OFF) << "the decoy stays out";
}

TEST(PowerLinesTest, LayoutFaultsAreNamed) {
    const HexGrid grid = HexGrid::FromPoints({{0, 0}, {0, 1}});
    const PowerLineModel field(grid, {{0, Open({D::Top})}, {0, Open({D::Top})}, {5, {}}}, {Open({D::Top}), Open({D::Top})}, {1, 0});
    EXPECT_EQ(field.Problems(), (std::vector<std::string>{"terminal 1: cell 0 already holds a piece", "terminal 2: cell 5 does not exist",
                                                          "piece 1: cell 0 already holds a piece"}));
}

// Coloured edges: red 0, blue 1.
TEST(EdgeMatchTest, EverySideMustMeetTheSameColourAndASideOffTheGridNeverMatches) {
    // Cells: 0 at the origin, 1 above it, 2 to its right-top.
    const HexGrid grid = HexGrid::FromPoints({{0, 0}, {0, 1}, {1, 0}});
    const std::vector<EdgeMatchModel::Tile> tiles = {
        {{D::Top, 0}, {D::RightTop, 1}},  // tile 0 belongs on cell 0
        {{D::Bottom, 0}},                 // tile 1 on cell 1
        {{D::LeftBottom, 1}},             // tile 2 on cell 2
    };
    const EdgeMatchModel board(grid, tiles, {1, 0, 2});
    ASSERT_TRUE(board.Problems().empty()) << testing::PrintToString(board.Problems());
    const auto start = board.SolvedState();
    EXPECT_FALSE(board.Valid(start, 0)) << "tile 0's top points off the grid from cell 1";
    EXPECT_FALSE(board.IsSolved(start));
    EXPECT_TRUE(board.IsSolved({0, 1, 2}));
    EXPECT_FALSE(board.IsSolved({0, 1, OFF})) << "a missing neighbour does not match";

    const EdgeMatchModel wrongColour(grid, {{{D::Top, 0}}, {{D::Bottom, 1}}}, {0, 1});
    EXPECT_FALSE(wrongColour.IsSolved({0, 1}));

    // A tile moves only onto an empty cell; the board swaps tiles through the free cell.
    const EdgeMatchModel roomy(HexGrid::FromPoints({{0, 0}, {0, 1}, {1, 0}, {1, 1}}), tiles, {1, 0, 3});
    EXPECT_EQ(roomy.Apply(roomy.SolvedState(), {0, 0}), roomy.SolvedState());
    const auto result = Solve(roomy, roomy.SolvedState());
    ASSERT_TRUE(result.solved);
    const auto end = Play(roomy, roomy.SolvedState(), result.moves);
    EXPECT_TRUE(roomy.IsSolved(end)) << roomy.ToString(end);
    EXPECT_TRUE(roomy.IsSolved(roomy.Apply(Play(roomy, roomy.SolvedState(), {result.moves.begin(), result.moves.end() - 1}),
                                           result.moves.back())))
        << "the release that places the last tile completes the board";
}

TEST(EdgeMatchTest, BoardFaultsAreNamed) {
    const HexGrid grid = HexGrid::FromPoints({{0, 0}, {0, 1}});
    const EdgeMatchModel board(grid, {{{D::Top, 0}, {D::Top, 1}}, {}}, {0, 0, 1});
    EXPECT_EQ(board.Problems(), (std::vector<std::string>{"the start places 3 tiles, there are 2", "tile 1: cell 0 already holds a tile",
                                                          "tile 0: side Top has two colours"}));
}

}  // namespace
