// A picture cut into tiles: tiles change places by swapping, and where turning is allowed a tile
// also turns a quarter turn at a time. The picture is whole when every cell holds the tile that
// belongs there, upright.
//
// How the components drive it: each tap on a tile goes to a TileSelection, which answers what the
// tap does (select, deselect, turn or swap, with the Move to Apply()); the component animates that
// and asks IsSolved() when the animation ends. The turning picture shuffles once with Shuffle().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

class TilePictureModel {
public:
    struct State {
        std::vector<int> tiles;  // the tile in every cell
        std::vector<int> turns;  // its quarter turns, 0 .. 3 (all 0 where turning is not allowed)
        bool operator==(const State&) const = default;
    };
    struct Move {
        enum class Kind { Swap, Turn } kind = Kind::Swap;
        int cell = 0;
        int other = 0;  // the second cell of a swap
        bool operator==(const Move&) const = default;
    };

    // `required[c]` is the tile that belongs in cell c.
    TilePictureModel(std::vector<int> required, bool turning);

    int cellCount() const { return static_cast<int>(_required.size()); }
    bool turning() const { return _turning; }

    // Every tile in place and upright.
    State SolvedState() const;
    State Apply(const State& state, const Move& move) const;
    bool IsSolved(const State& state) const;
    bool Valid(const State& state, int cell) const;
    // Every swap of two cells (in cell order), then every turn when turning is allowed.
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const;
    // "cell:tile" with the quarter turns after a quote, one per cell, e.g. "0:2 1:0' 2:1''".
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;
    State Scramble(std::uint64_t seed, int count) const { return Puzzles::Scramble(*this, seed, count); }

    // The start-up shuffle of the turning picture: for each cell in order, exchange it (tile and
    // turn) with another cell drawn at random (drawn again while it is the cell itself), then give
    // it a random turn. A picture of one cell has nothing to exchange with and is only turned.
    State Shuffle(State state, engine::Random& random) const;

    // A solution found without searching: each cell in order gets its tile by one swap, then every
    // turned tile turns until upright. At most cellCount() - 1 swaps and 3 turns per cell.
    std::vector<Move> DirectSolution(const State& state) const;

private:
    std::vector<int> _required;
    bool _turning;
};

// The taps of one picture: the first tap selects a tile; a tap on another tile swaps the two; a tap
// on the selected tile turns it where turning is allowed and otherwise deselects it.
class TileSelection {
public:
    enum class Action { Selected, Deselected, Turned, Swapped };
    struct Answer {
        Action action = Action::Selected;
        TilePictureModel::Move move;  // for Turned and Swapped
    };

    explicit TileSelection(bool turning) : _turning(turning) {}
    Answer Tap(int cell);
    int selected() const { return _selected; }  // -1 for none

private:
    bool _turning;
    int _selected = -1;
};

}  // namespace Game::Puzzles
