/*
 * Plays the pairs game as transitions on a small state: the matched flags and the one open cell.
 * Apply() opens a cell on the first tap and settles the turn on the second, using Matches() to
 * decide. Links are taken as given at construction, and Problems() is the separate check that they
 * pair up.
 */
#include "game/puzzles/memory_pairs.hpp"

namespace Game::Puzzles {

std::vector<std::string> MemoryPairsModel::Problems() const {
    std::vector<std::string> problems;
    const int n = cellCount();
    for (int cell = 0; cell < n; ++cell) {
        const int link = _links[static_cast<std::size_t>(cell)];
        const std::string name = "cell " + std::to_string(cell);
        // NONE is -1, so it is tested before the range check to get its own message. The range
        // check in turn must precede the last branch, which uses the link as an index.
        if (link == NONE) problems.push_back(name + " has no partner");
        else if (link < 0 || link >= n) problems.push_back(name + " links to " + std::to_string(link) + ", off the board");
        else if (link == cell) problems.push_back(name + " links to itself");
        else if (_links[static_cast<std::size_t>(link)] != cell)
            problems.push_back(name + " links to " + std::to_string(link) + ", whose link is " +
                               std::to_string(_links[static_cast<std::size_t>(link)]) + " (a pair links both ways)");
    }
    return problems;
}

bool MemoryPairsModel::Matches(int first, int second) const {
    // The test follows the first cell's link only: with links {1, 2, 1}, 0 then 1 matches but 1
    // then 0 does not.
    return first >= 0 && first < cellCount() && first != second && _links[static_cast<std::size_t>(first)] == second;
}

MemoryPairsModel::State MemoryPairsModel::Apply(const State& state, const Move& cell) const {
    State next = state;
    // Tapping the open cell again changes nothing; it neither closes the cell nor uses up the
    // turn.
    if (cell < 0 || cell >= cellCount() || state.matched[static_cast<std::size_t>(cell)] || cell == state.open) return next;
    if (state.open == NONE) {
        next.open = cell;
    } else {
        if (Matches(state.open, cell)) {
            next.matched[static_cast<std::size_t>(state.open)] = true;
            next.matched[static_cast<std::size_t>(cell)] = true;
        }
        // Hit or miss, the turn ends here. With links {1, 0}, tapping 0 and then 1 marks both and
        // leaves no cell open.
        next.open = NONE;
    }
    return next;
}

bool MemoryPairsModel::IsSolved(const State& state) const {
    // A board without cells counts as solved.
    for (const bool done : state.matched)
        if (!done) return false;
    return true;
}

std::vector<MemoryPairsModel::Move> MemoryPairsModel::Moves(const State& state) const {
    std::vector<Move> moves;
    for (int cell = 0; cell < cellCount(); ++cell)
        if (!state.matched[static_cast<std::size_t>(cell)] && cell != state.open) moves.push_back(cell);
    return moves;
}

std::size_t MemoryPairsModel::Hash(const State& state) const {
    // Covers both fields that operator== compares, so equal states hash alike.
    std::size_t seed = std::hash<int>{}(state.open);
    for (const bool done : state.matched) seed = HashCombine(seed, done ? 1 : 0);
    return seed;
}

std::string MemoryPairsModel::ToString(const State& state) const {
    std::string out;
    for (int cell = 0; cell < cellCount(); ++cell)
        out += state.matched[static_cast<std::size_t>(cell)] ? '#' : (cell == state.open ? 'o' : '.');
    return out;
}

}  // namespace Game::Puzzles
