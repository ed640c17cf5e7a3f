/*
 * Both boards keep a state as a plain list of cells, one entry per movable piece or tile, while
 * the grid and the pieces stay fixed in the model. Most questions first turn that list round into
 * a table from cell to occupant, then flood power through the table or compare facing sides in it.
 * No table is kept between calls, so an answer depends only on the layout and the state passed in.
 * Apply() hands back a changed copy, or an equal one when it refuses the move.
 */
#include "game/puzzles/power_lines.hpp"

#include <set>

namespace Game::Puzzles {

int FirstCellWithin(const std::vector<engine::Vec2>& centres, engine::Vec2 point, float radius) {
    // List order decides, not nearness: with radius 0.395 and centres at distances 0.3 and 0.1,
    // index 0 wins. A point exactly on the radius counts as inside.
    for (size_t i = 0; i < centres.size(); ++i)
        if (engine::Vec2::Distance(centres[i], point) <= radius) return static_cast<int>(i);
    return -1;
}

namespace {
// Joins the open sides with commas in HEX_DIRECTIONS order; a piece with none reads "closed", so
// its label is never left without a description.
std::string Sides(const HexSides<bool>& open) {
    std::string text;
    for (HexDirection d : HEX_DIRECTIONS)
        if (open[static_cast<size_t>(d)]) text += std::string(text.empty() ? "" : ",") + ToString(d);
    return text.empty() ? "closed" : text;
}
}  // namespace

PowerLineModel::PowerLineModel(HexGrid grid, std::vector<Terminal> terminals, std::vector<Piece> pieces, State start)
    : _grid(std::move(grid)), _terminals(std::move(terminals)), _pieces(std::move(pieces)), _start(std::move(start)) {
    // Pads a short start with OFF_FIELD and cuts a long one, leaving one entry per piece: three
    // pieces with start {5} give {5, -1, -1}. The size is taken from the member because the
    // parameter has already been moved from.
    _start.resize(_pieces.size(), OFF_FIELD);
}

std::vector<std::string> PowerLineModel::Problems() const {
    std::vector<std::string> problems = _grid.Problems();
    // Terminals and pieces share this set, so a piece starting on a terminal's cell is reported
    // too. Terminals go in first, which puts that fault on the piece.
    std::set<int> used;
    for (size_t t = 0; t < _terminals.size(); ++t) {
        const int cell = _terminals[t].cell;
        if (!_grid.Contains(cell))
            problems.push_back("terminal " + std::to_string(t) + ": cell " + std::to_string(cell) + " does not exist");
        else if (!used.insert(cell).second)
            problems.push_back("terminal " + std::to_string(t) + ": cell " + std::to_string(cell) + " already holds a piece");
    }
    for (size_t p = 0; p < _start.size(); ++p) {
        const int cell = _start[p];
        if (cell == OFF_FIELD) continue;
        if (!_grid.Contains(cell))
            problems.push_back("piece " + std::to_string(p) + ": cell " + std::to_string(cell) + " does not exist");
        else if (!used.insert(cell).second)
            problems.push_back("piece " + std::to_string(p) + ": cell " + std::to_string(cell) + " already holds a piece");
    }
    return problems;
}

// Null marks a free cell. Terminals are entered first and a movable piece never replaces an entry,
// so on a clash the terminal stays, then the lowest-numbered piece. The pointers lead into
// _terminals and _pieces, so the table must not outlive the model.
std::vector<const PowerLineModel::Piece*> PowerLineModel::PiecesOnCells(const State& state) const {
    std::vector<const Piece*> onCell(static_cast<size_t>(_grid.cellCount()), nullptr);
    for (const Terminal& t : _terminals)
        if (_grid.Contains(t.cell)) onCell[static_cast<size_t>(t.cell)] = &t.piece;
    for (size_t p = 0; p < state.size() && p < _pieces.size(); ++p)
        if (_grid.Contains(state[p]) && !onCell[static_cast<size_t>(state[p])]) onCell[static_cast<size_t>(state[p])] = &_pieces[p];
    return onCell;
}

std::vector<PowerLineModel::PowerState> PowerLineModel::ResetPower() const {
    std::vector<PowerState> power(static_cast<size_t>(_grid.cellCount()), PowerState::TurnedOff);
    for (const Terminal& t : _terminals)
        if (_grid.Contains(t.cell)) power[static_cast<size_t>(t.cell)] = PowerState::AlwaysTurnedOn;
    return power;
}

// Depth-first flood that marks `power` as it goes and returns how often it touched a terminal. A
// cell is turned on before it is entered, so loops end. Terminals are counted but not entered, so
// power does not pass through them to the cells beyond. Where links run both ways, terminal A
// joined to terminal B by one piece returns 2: the piece touches A through the side it was entered
// by, and B through the other.
int PowerLineModel::Connect(const std::vector<const Piece*>& onCell, std::vector<PowerState>& power, int cell) const {
    const Piece* piece = onCell[static_cast<size_t>(cell)];
    if (!piece) return 0;
    int reached = 0;
    for (HexDirection d : HEX_DIRECTIONS) {
        if (!(*piece)[static_cast<size_t>(d)]) continue;
        const int next = _grid.Link(cell, d);
        if (next == HexGrid::NONE) continue;
        const Piece* other = onCell[static_cast<size_t>(next)];
        if (!other || !(*other)[static_cast<size_t>(Opposite(d))]) continue;
        PowerState& state = power[static_cast<size_t>(next)];
        if (state == PowerState::TurnedOff) {
            state = PowerState::TurnedOn;
            reached += Connect(onCell, power, next);
        } else if (state == PowerState::AlwaysTurnedOn) {
            ++reached;
        }
    }
    return reached;
}

// All terminals flood one shared table. A cell lit by an earlier terminal is not entered again,
// which loses no light because that flood already went on through it. The counts are dropped, as
// later ones would come out short.
std::vector<PowerLineModel::PowerState> PowerLineModel::PowerStates(const State& state) const {
    const auto onCell = PiecesOnCells(state);
    std::vector<PowerState> power = ResetPower();
    for (const Terminal& t : _terminals)
        if (_grid.Contains(t.cell)) Connect(onCell, power, t.cell);
    return power;
}

int PowerLineModel::ReachedTerminals(const State& state, int terminal) const {
    const int cell = _terminals[static_cast<size_t>(terminal)].cell;
    if (!_grid.Contains(cell)) return 0;
    const auto onCell = PiecesOnCells(state);
    // Each count needs a fresh table: cells already lit by another terminal's flood would be
    // skipped, and the terminals behind them left uncounted.
    std::vector<PowerState> power = ResetPower();
    return Connect(onCell, power, cell);
}

bool PowerLineModel::IsSolved(const State& state) const {
    // Without this, a field with no terminals would pass the loop below and count as solved.
    if (_terminals.empty()) return false;
    for (int t = 0; t < static_cast<int>(_terminals.size()); ++t)
        if (ReachedTerminals(state, t) < TERMINALS_TO_REACH) return false;
    return true;
}

PowerLineModel::State PowerLineModel::Apply(const State& state, const Move& move) const {
    State next = state;
    if (move.piece < 0 || move.piece >= static_cast<int>(next.size()) || !_grid.Contains(move.cell)) return next;
    // The piece's own cell is taken as well, so dropping it where it lies changes nothing.
    if (PiecesOnCells(state)[static_cast<size_t>(move.cell)]) return next;  // a cell holds one piece
    next[static_cast<size_t>(move.piece)] = move.cell;
    return next;
}

// Pieces off the field are listed too, so two pieces and three free cells give six moves. No
// listed move takes a piece off the field.
std::vector<PowerLineModel::Move> PowerLineModel::Moves(const State& state) const {
    const auto onCell = PiecesOnCells(state);
    std::vector<Move> moves;
    for (int p = 0; p < static_cast<int>(state.size()); ++p)
        for (int cell = 0; cell < _grid.cellCount(); ++cell)
            if (!onCell[static_cast<size_t>(cell)]) moves.push_back({p, cell});
    return moves;
}

std::string PowerLineModel::ToString(const State& state) const {
    const auto power = PowerStates(state);
    std::vector<std::string> lines(static_cast<size_t>(_grid.cellCount()));
    for (const Terminal& t : _terminals)
        if (_grid.Contains(t.cell)) lines[static_cast<size_t>(t.cell)] = "T " + Sides(t.piece);
    for (size_t p = 0; p < state.size(); ++p)
        if (_grid.Contains(state[p]) && lines[static_cast<size_t>(state[p])].empty())
            lines[static_cast<size_t>(state[p])] = "piece " + std::to_string(p) + " " + Sides(_pieces[p]);
    std::string text;
    for (int cell = 0; cell < _grid.cellCount(); ++cell) {
        if (lines[static_cast<size_t>(cell)].empty()) continue;
        text += std::to_string(cell) + ": " + lines[static_cast<size_t>(cell)];
        if (power[static_cast<size_t>(cell)] != PowerState::TurnedOff) text += " *";
        text += "\n";
    }
    for (size_t p = 0; p < state.size(); ++p)
        if (state[p] == OFF_FIELD) text += "off the field: piece " + std::to_string(p) + " " + Sides(_pieces[p]) + "\n";
    return text;
}

std::string PowerLineModel::ToString(const Move& move) const {
    return "piece " + std::to_string(move.piece) + " to cell " + std::to_string(move.cell);
}

// ---- coloured edges ---------------------------------------------------------------------------

EdgeMatchModel::EdgeMatchModel(HexGrid grid, std::vector<Tile> tiles, State start)
    : _grid(std::move(grid)), _tiles(std::move(tiles)), _start(std::move(start)) {}

std::vector<std::string> EdgeMatchModel::Problems() const {
    std::vector<std::string> problems = _grid.Problems();
    if (_start.size() != _tiles.size())
        problems.push_back("the start places " + std::to_string(_start.size()) + " tiles, there are " +
                           std::to_string(_tiles.size()));
    std::set<int> used;
    for (size_t t = 0; t < _start.size(); ++t) {
        const int cell = _start[t];
        if (!_grid.Contains(cell))
            problems.push_back("tile " + std::to_string(t) + ": cell " + std::to_string(cell) + " does not exist");
        else if (!used.insert(cell).second)
            problems.push_back("tile " + std::to_string(t) + ": cell " + std::to_string(cell) + " already holds a tile");
    }
    for (size_t t = 0; t < _tiles.size(); ++t) {
        std::set<HexDirection> seen;
        // Two entries for one side are reported even when their colours agree; SideFacing()
        // returns only the first of them.
        for (const Side& side : _tiles[t])
            if (!seen.insert(side.direction).second)
                problems.push_back("tile " + std::to_string(t) + ": side " + Puzzles::ToString(side.direction) + " has two colours");
    }
    return problems;
}

// Empty cells hold -1 because 0 is a tile index. On a shared cell the lowest-numbered tile stays.
std::vector<int> EdgeMatchModel::TilesOnCells(const State& state) const {
    std::vector<int> onCell(static_cast<size_t>(_grid.cellCount()), -1);
    for (size_t t = 0; t < state.size(); ++t)
        if (_grid.Contains(state[t]) && onCell[static_cast<size_t>(state[t])] < 0) onCell[static_cast<size_t>(state[t])] = static_cast<int>(t);
    return onCell;
}

const EdgeMatchModel::Side* EdgeMatchModel::SideFacing(int tile, HexDirection d) const {
    for (const Side& side : _tiles[static_cast<size_t>(tile)])
        if (side.direction == d) return &side;
    return nullptr;
}

// Judges only this tile's own coloured sides. If a neighbour's coloured side meets a side without
// colour here, the neighbour is wrong and this tile is not; IsSolved() catches that by asking
// every tile. A tile with no coloured sides is valid wherever it lies.
bool EdgeMatchModel::Valid(const State& state, int tile) const {
    if (tile < 0 || tile >= static_cast<int>(_tiles.size()) || tile >= static_cast<int>(state.size())) return false;
    const auto onCell = TilesOnCells(state);
    const int cell = state[static_cast<size_t>(tile)];
    for (const Side& side : _tiles[static_cast<size_t>(tile)]) {
        const int next = _grid.Link(cell, side.direction);
        if (next == HexGrid::NONE) return false;
        const int other = onCell[static_cast<size_t>(next)];
        if (other < 0) return false;
        const Side* facing = SideFacing(other, Opposite(side.direction));
        if (!facing || facing->color != side.color) return false;
    }
    return true;
}

bool EdgeMatchModel::IsSolved(const State& state) const {
    // Counting over _tiles makes a state that is too short fail in Valid() instead of passing on
    // the tiles it does hold.
    for (int t = 0; t < static_cast<int>(_tiles.size()); ++t)
        if (!Valid(state, t)) return false;
    return true;
}

EdgeMatchModel::State EdgeMatchModel::Apply(const State& state, const Move& move) const {
    State next = state;
    if (move.tile < 0 || move.tile >= static_cast<int>(next.size()) || !_grid.Contains(move.cell)) return next;
    if (TilesOnCells(state)[static_cast<size_t>(move.cell)] >= 0) return next;  // taken (or its own cell)
    next[static_cast<size_t>(move.tile)] = move.cell;
    return next;
}

std::vector<EdgeMatchModel::Move> EdgeMatchModel::Moves(const State& state) const {
    const auto onCell = TilesOnCells(state);
    std::vector<Move> moves;
    for (int t = 0; t < static_cast<int>(state.size()); ++t)
        for (int cell = 0; cell < _grid.cellCount(); ++cell)
            if (onCell[static_cast<size_t>(cell)] < 0) moves.push_back({t, cell});
    return moves;
}

std::string EdgeMatchModel::ToString(const State& state) const {
    std::string text;
    for (size_t t = 0; t < state.size(); ++t) {
        text += "tile " + std::to_string(t) + " on cell " + std::to_string(state[t]) + ":";
        for (const Side& side : _tiles[t]) text += std::string(" ") + Puzzles::ToString(side.direction) + "=" + std::to_string(side.color);
        text += Valid(state, static_cast<int>(t)) ? " ok\n" : " wrong\n";
    }
    return text;
}

std::string EdgeMatchModel::ToString(const Move& move) const {
    return "tile " + std::to_string(move.tile) + " to cell " + std::to_string(move.cell);
}

}  // namespace Game::Puzzles
