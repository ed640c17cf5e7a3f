/*
 * Holds the rules for swapping and turning picture tiles, finds a solution without a search, and
 * turns taps into moves. A State keeps two parallel lists indexed by cell, and they must change
 * together because a turn belongs to the tile, not to the cell. Apply() is the common path:
 * Shuffle() and DirectSolution() make their swaps through it, and the moves TileSelection answers
 * with are shaped for it. The model itself stays constant; only TileSelection remembers something
 * between calls.
 */
#include "game/puzzles/tile_picture.hpp"

#include <algorithm>
#include <utility>

#include "game/puzzles/wrap.hpp"

namespace Game::Puzzles {

TilePictureModel::TilePictureModel(std::vector<int> required, bool turning)
    : _required(std::move(required)), _turning(turning) {}

TilePictureModel::State TilePictureModel::SolvedState() const {
    return {_required, std::vector<int>(_required.size(), 0)};
}

TilePictureModel::State TilePictureModel::Apply(const State& state, const Move& move) const {
    State next = state;
    const int n = cellCount();
    if (move.cell < 0 || move.cell >= n) return next;
    const size_t a = static_cast<size_t>(move.cell);
    if (move.kind == Move::Kind::Turn) {
        // A fourth quarter turn brings the tile upright again (3 becomes 0), which Valid() relies
        // on since it accepts exactly 0.
        if (_turning) next.turns[a] = Wrap(next.turns[a] + 1, 4);
        return next;
    }
    if (move.other < 0 || move.other >= n) return next;
    const size_t b = static_cast<size_t>(move.other);
    std::swap(next.tiles[a], next.tiles[b]);
    // The turn travels with its tile; without this line a swap would leave the rotation behind on
    // the cell.
    std::swap(next.turns[a], next.turns[b]);
    return next;
}

// The cell is not range-checked here, so it must lie in 0 .. cellCount() - 1.
bool TilePictureModel::Valid(const State& state, int cell) const {
    const size_t c = static_cast<size_t>(cell);
    return state.tiles[c] == _required[c] && state.turns[c] == 0;
}

bool TilePictureModel::IsSolved(const State& state) const {
    for (int cell = 0; cell < cellCount(); ++cell)
        if (!Valid(state, cell)) return false;
    return true;
}

std::vector<TilePictureModel::Move> TilePictureModel::Moves(const State&) const {
    std::vector<Move> moves;
    // Starting b above a lists each pair once: 4 cells give 6 swaps, and 4 turns more where
    // turning is allowed.
    for (int a = 0; a < cellCount(); ++a)
        for (int b = a + 1; b < cellCount(); ++b) moves.push_back({Move::Kind::Swap, a, b});
    if (_turning)
        for (int a = 0; a < cellCount(); ++a) moves.push_back({Move::Kind::Turn, a, a});
    return moves;
}

// The hash of the tiles seeds the hash of the turns, so both lists count.
std::size_t TilePictureModel::Hash(const State& state) const { return HashRange(state.turns, HashRange(state.tiles)); }

std::string TilePictureModel::ToString(const State& state) const {
    std::string text;
    for (size_t c = 0; c < state.tiles.size(); ++c) {
        if (c) text += ' ';
        // Wrapping keeps the count in 0 .. 3; a negative one cast to size_t would ask for an
        // enormous string.
        text += std::to_string(c) + ":" + std::to_string(state.tiles[c]) + std::string(static_cast<size_t>(Wrap(state.turns[c], 4)), '\'');
    }
    return text;
}

std::string TilePictureModel::ToString(const Move& move) const {
    if (move.kind == Move::Kind::Turn) return "turn " + std::to_string(move.cell);
    return "swap " + std::to_string(move.cell) + " " + std::to_string(move.other);
}

TilePictureModel::State TilePictureModel::Shuffle(State state, engine::Random& random) const {
    const int n = cellCount();
    for (int i = 0; i < n; ++i) {
        if (n > 1) {  // with one cell the draw below could never differ from it
            int j = i;
            while (j == i) j = random.Range(0, n);
            state = Apply(state, {Move::Kind::Swap, i, j});
        }
        // Set after the swap, so it replaces whatever turn the exchanged tile brought along. A
        // later cell's swap may still carry this tile and its turn elsewhere.
        if (_turning) state.turns[static_cast<size_t>(i)] = random.Range(0, 4);
    }
    return state;
}

std::vector<TilePictureModel::Move> TilePictureModel::DirectSolution(const State& start) const {
    std::vector<Move> moves;
    State state = start;
    for (int cell = 0; cell < cellCount(); ++cell) {
        if (state.tiles[static_cast<size_t>(cell)] == _required[static_cast<size_t>(cell)]) continue;
        // Earlier cells are already settled, so only later ones are searched. With required {0, 1,
        // 2} and tiles {2, 0, 1}, swapping cells 0 and 1 gives {0, 2, 1}, then swapping 1 and 2
        // finishes.
        for (int other = cell + 1; other < cellCount(); ++other)
            if (state.tiles[static_cast<size_t>(other)] == _required[static_cast<size_t>(cell)]) {
                moves.push_back({Move::Kind::Swap, cell, other});
                state = Apply(state, moves.back());
                break;
            }
    }
    // Turns are read from the working state after the swaps, because the tiles took their turns
    // along. A tile at 1 gets three turns, one at 3 gets one, and an upright one none.
    if (_turning)
        for (int cell = 0; cell < cellCount(); ++cell)
            for (int k = Wrap(state.turns[static_cast<size_t>(cell)], 4); k != 0 && k < 4; ++k)
                moves.push_back({Move::Kind::Turn, cell, cell});
    return moves;
}

TileSelection::Answer TileSelection::Tap(int cell) {
    if (_selected < 0) {
        _selected = cell;
        return {Action::Selected, {}};
    }
    const int first = _selected;
    // Cleared before the outcome is chosen, so any second tap ends the selection: turning a tile
    // twice takes four taps.
    _selected = -1;
    if (first == cell) {
        if (_turning) return {Action::Turned, {TilePictureModel::Move::Kind::Turn, cell, cell}};
        return {Action::Deselected, {}};
    }
    return {Action::Swapped, {TilePictureModel::Move::Kind::Swap, first, cell}};
}

}  // namespace Game::Puzzles
