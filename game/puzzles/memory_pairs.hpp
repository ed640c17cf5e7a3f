// Memory pairs: hidden cells, each linked to its partner. The first tap of a turn shows a cell; the
// second tap matches only when it is the first cell's link (so a pair whose links do not point at
// each other cannot be matched from the partner's side), and a matched pair stays shown. Any other
// second tap hides both again.
//
// How a component drives it: a tap on a cell that Moves() offers is Apply()'d; the component shows
// the cell (first tap), turns the pair to its matched look (match) or hides both (miss), then asks
// IsSolved(). Problems() names links that do not pair up, so an authored board can be proved
// solvable.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

class MemoryPairsModel {
public:
    static constexpr int NONE = -1;

    struct State {
        std::vector<bool> matched;  // per cell
        int open = NONE;            // the cell shown by the first tap of this turn
        bool operator==(const State&) const = default;
    };
    using Move = int;  // the cell tapped

    // links[i]: the cell that cell i's pair is completed by (NONE: no partner).
    explicit MemoryPairsModel(std::vector<int> links) : _links(std::move(links)) {}

    int cellCount() const { return static_cast<int>(_links.size()); }
    const std::vector<int>& links() const { return _links; }

    // Authoring faults, one line each: a link off the board, a cell linked to itself, a cell
    // without a partner, a link whose cell links elsewhere. Empty when every cell pairs both ways.
    std::vector<std::string> Problems() const;

    // A second tap on `second` after `first` makes a pair.
    bool Matches(int first, int second) const;

    State InitialState() const { return {std::vector<bool>(_links.size(), false), NONE}; }
    State SolvedState() const { return {std::vector<bool>(_links.size(), true), NONE}; }
    State Apply(const State& state, const Move& cell) const;
    bool IsSolved(const State& state) const;
    // Every cell that is neither matched nor open now, in order.
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const;
    std::string ToString(const State& state) const;
    std::string ToString(const Move& cell) const { return "tap " + std::to_string(cell); }

private:
    std::vector<int> _links;
};

}  // namespace Game::Puzzles
