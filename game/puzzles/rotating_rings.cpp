/*
 * Builds one permutation per ring up front, then turns a ring by applying it, or its inverse, to a
 * state. Each shift stands at the same index as its ring. A ring that fails Valid() gets the
 * identity, so turning it moves nothing, and Moves() leaves it out. The centre rule lives only in
 * Moves(): Shift() and ShiftBack() turn a ring whatever its centre holds.
 */
#include "game/puzzles/rotating_rings.hpp"

#include <set>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

RotatingRingsModel::RotatingRingsModel(std::vector<int> required, std::vector<Ring> rings)
    : _required(std::move(required)), _rings(std::move(rings)) {
    for (int r = 0; r < static_cast<int>(_rings.size()); ++r) {
        if (!Valid(r)) {
            _shifts.push_back(Permutation::Identity(cellCount()));
            continue;
        }
        // Cell i takes the piece of cell i + 1: the piece in cell i + 1 moves to cell i.
        const std::vector<int>& cells = _rings[static_cast<size_t>(r)].cells;
        // Ring {4, 7, 9} becomes the cycle 9, 7, 4: the piece in 9 goes to 7, the one in 7 to 4,
        // and the one in 4 round to 9.
        std::vector<int> cycle(cells.rbegin(), cells.rend());
        _shifts.push_back(Permutation::Cycle(cellCount(), cycle));
    }
}

// Applies the same rules as Problems() but stops at the first fault. A rule changed in one must
// change in the other, or a reported ring could still turn.
bool RotatingRingsModel::Valid(int ring) const {
    const Ring& r = _rings[static_cast<size_t>(ring)];
    if (r.cells.size() < 2) return false;
    std::set<int> seen;
    for (int cell : r.cells)
        if (cell < 0 || cell >= cellCount() || !seen.insert(cell).second) return false;
    return r.centre == NO_CENTRE || (r.centre >= 0 && r.centre < cellCount());
}

std::vector<std::string> RotatingRingsModel::Problems() const {
    std::vector<std::string> problems;
    for (size_t r = 0; r < _rings.size(); ++r) {
        const std::string name = "ring " + std::to_string(r);
        const Ring& ring = _rings[r];
        if (ring.cells.size() < 2) problems.push_back(name + ": " + std::to_string(ring.cells.size()) + (ring.cells.size() == 1 ? " cell" : " cells") +
                               ", a ring needs two or more");
        std::set<int> seen;
        for (int cell : ring.cells) {
            if (cell < 0 || cell >= cellCount())
                problems.push_back(name + ": cell " + std::to_string(cell) + " does not exist");
            else if (!seen.insert(cell).second)
                problems.push_back(name + ": cell " + std::to_string(cell) + " is in the ring twice");
        }
        if (ring.centre != NO_CENTRE && (ring.centre < 0 || ring.centre >= cellCount()))
            problems.push_back(name + ": centre " + std::to_string(ring.centre) + " does not exist");
    }
    return problems;
}

bool RotatingRingsModel::IsSolved(const State& state) const {
    for (const Ring& ring : _rings)
        for (int cell : ring.cells) {
            // The constructor accepts a ring with a cell out of range, so such a cell is skipped
            // before it can index either list.
            if (cell < 0 || cell >= cellCount()) continue;
            if (state[static_cast<size_t>(cell)] != _required[static_cast<size_t>(cell)]) return false;
        }
    return true;
}

std::vector<RotatingRingsModel::Move> RotatingRingsModel::Moves(const State& state) const {
    std::vector<Move> moves;
    for (int r = 0; r < static_cast<int>(_rings.size()); ++r) {
        if (!Valid(r)) continue;
        const int centre = _rings[static_cast<size_t>(r)].centre;
        // The centre is looked up in the given state, so a ring can leave and rejoin the list as
        // other rings carry pieces through that cell.
        if (centre != NO_CENTRE && state[static_cast<size_t>(centre)] == NO_PIECE) continue;
        moves.push_back(r);
    }
    return moves;
}

RotatingRingsModel::State RotatingRingsModel::Shift(const State& state, int ring) const {
    if (ring < 0 || ring >= static_cast<int>(_rings.size())) return state;
    return _shifts[static_cast<size_t>(ring)].Apply(state);
}

RotatingRingsModel::State RotatingRingsModel::ShiftBack(const State& state, int ring) const {
    if (ring < 0 || ring >= static_cast<int>(_rings.size())) return state;
    return _shifts[static_cast<size_t>(ring)].Inverse().Apply(state);
}

std::vector<int> RotatingRingsModel::PieceSources(int ring) const {
    const std::vector<int>& cells = _rings[static_cast<size_t>(ring)].cells;
    std::vector<int> sources;
    // The remainder wraps the last cell to the first: ring {4, 7, 9} gives 7, 9, 4.
    for (size_t i = 0; i < cells.size(); ++i) sources.push_back(cells[(i + 1) % cells.size()]);
    return sources;
}

int RotatingRingsModel::RingAround(int centre) const {
    // The NO_CENTRE test keeps -1 from matching a ring that names no centre. If two rings share a
    // centre, the first is returned.
    for (size_t r = 0; r < _rings.size(); ++r)
        if (_rings[r].centre == centre && centre != NO_CENTRE) return static_cast<int>(r);
    return -1;
}

std::size_t RotatingRingsModel::Hash(const State& state) const { return HashRange(state); }

// Stars are set for all cells, even those on no ring, which IsSolved() passes over. With required
// {1, 2}, the state {2, -1} reads "2* -*".
std::string RotatingRingsModel::ToString(const State& state) const {
    std::string text;
    for (size_t cell = 0; cell < state.size(); ++cell) {
        if (cell) text += ' ';
        text += state[cell] == NO_PIECE ? std::string("-") : std::to_string(state[cell]);
        if (state[cell] != _required[cell]) text += '*';  // a cell showing the wrong piece
    }
    return text;
}

}  // namespace Game::Puzzles
