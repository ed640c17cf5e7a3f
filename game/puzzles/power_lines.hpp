// The power-line field on a hexagonal grid: terminals hold fixed pipe pieces, movable pieces are
// dropped onto free cells, and power flows from cell to cell through sides that are open on both
// pieces. The field is solved when every terminal reaches at least four terminals.
//
// How the components drive it: on release a piece's cell comes from FirstCellWithin() with
// DROP_RADIUS over the cells' centres in child order; if that cell is free, Apply() the Move and
// light the cells of PowerStates(); IsSolved() is the field's connected test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/puzzles/hex_grid.hpp"
#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

// The first centre, in list order, no farther than `radius` from `point`; -1 when none is.
int FirstCellWithin(const std::vector<engine::Vec2>& centres, engine::Vec2 point, float radius);

class PowerLineModel {
public:
    static constexpr float DROP_RADIUS = 0.395f;
    static constexpr int TERMINALS_TO_REACH = 4;
    static constexpr int OFF_FIELD = -1;  // a piece not lying on any cell

    enum class PowerState { TurnedOff = 0, TurnedOn = 1, AlwaysTurnedOn = 2 };
    using Piece = HexSides<bool>;  // which sides are open
    struct Terminal {
        int cell = 0;
        Piece piece{};  // its fixed piece
    };
    using State = std::vector<int>;  // the cell of every movable piece, or OFF_FIELD
    struct Move {
        int piece = 0;
        int cell = 0;
        bool operator==(const Move&) const = default;
    };

    PowerLineModel(HexGrid grid, std::vector<Terminal> terminals, std::vector<Piece> pieces, State start);

    const HexGrid& grid() const { return _grid; }
    // Authoring faults: the grid's own, a terminal off the grid or on another's cell, a start
    // state that does not fit (wrong length, a piece off the grid or on an occupied cell).
    std::vector<std::string> Problems() const;

    // The layout as authored.
    State SolvedState() const { return _start; }
    State Apply(const State& state, const Move& move) const;
    // Every terminal reaches TERMINALS_TO_REACH terminals or more.
    bool IsSolved(const State& state) const;
    // Every piece onto every free cell, pieces in order, cells in order.
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const { return HashRange(state); }
    // One line per cell holding something: "cell: T" for a terminal, "cell: piece" otherwise,
    // then its open sides and a '*' when it carries power.
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;
    State Scramble(std::uint64_t seed, int count) const { return Puzzles::Scramble(*this, seed, count); }

    // Every cell's power after the lines are rebuilt: terminals always on, cells that a terminal
    // reaches on, the rest off.
    std::vector<PowerState> PowerStates(const State& state) const;
    // The flood from one terminal: how many terminals it reaches. A terminal is counted once for
    // every open pair of sides through which the flood touches it, so a loop that leads back into
    // the starting terminal counts it again.
    int ReachedTerminals(const State& state, int terminal) const;

private:
    std::vector<const Piece*> PiecesOnCells(const State& state) const;
    int Connect(const std::vector<const Piece*>& onCell, std::vector<PowerState>& power, int cell) const;
    std::vector<PowerState> ResetPower() const;

    HexGrid _grid;
    std::vector<Terminal> _terminals;
    std::vector<Piece> _pieces;
    State _start;
};

// The coloured-edge board on a hexagonal grid: tiles with coloured sides, each of which must meet a
// side of the same colour on the neighbouring tile.
//
// How the components drive it: on release a tile's cell comes from FirstCellWithin() with
// DROP_RADIUS; if it is another, empty cell, Apply() the Move; then IsSolved().
class EdgeMatchModel {
public:
    static constexpr float DROP_RADIUS = 0.5f;

    struct Side {
        HexDirection direction = HexDirection::Top;
        int color = 0;
    };
    using Tile = std::vector<Side>;  // its coloured sides; the others carry nothing
    using State = std::vector<int>;  // the cell of every tile
    struct Move {
        int tile = 0;
        int cell = 0;
        bool operator==(const Move&) const = default;
    };

    EdgeMatchModel(HexGrid grid, std::vector<Tile> tiles, State start);

    // Authoring faults: the grid's own, a tile off the grid or on another tile's cell, two colours
    // on one side of a tile, a start of the wrong length.
    std::vector<std::string> Problems() const;

    State SolvedState() const { return _start; }
    State Apply(const State& state, const Move& move) const;
    // Every tile valid.
    bool IsSolved(const State& state) const;
    // Each coloured side has a neighbour, that neighbour holds a tile, and its facing side has the
    // same colour. A side pointing off the grid never matches.
    bool Valid(const State& state, int tile) const;
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const { return HashRange(state); }
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;
    State Scramble(std::uint64_t seed, int count) const { return Puzzles::Scramble(*this, seed, count); }

private:
    std::vector<int> TilesOnCells(const State& state) const;
    const Side* SideFacing(int tile, HexDirection d) const;

    HexGrid _grid;
    std::vector<Tile> _tiles;
    State _start;
};

}  // namespace Game::Puzzles
