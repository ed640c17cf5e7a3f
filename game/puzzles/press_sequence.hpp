// Cells (shields, tiles, buttons) pressed in a set order. A right press moves on; a wrong press
// sends the order back to its start and shuts the cells until the room has answered it (its shake),
// so presses in that time count for nothing; the last right press completes the order.
//
// How the components drive it: every press calls Press() with the cell's index and acts on the
// answer (move the marker, shake, open); when the answer to a wrong press has ended, Reopen().
// State() and the searchable shape prove an authored order can be pressed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

class PressSequenceModel {
public:
    enum class Press { Right, Wrong, Completed, Ignored };

    struct State {
        int done = 0;  // how many presses of the order are done
        bool operator==(const State&) const = default;
    };
    using Move = int;  // the cell pressed

    PressSequenceModel(int cellCount, std::vector<int> sequence);

    // Authoring faults: an empty order, a cell that does not exist.
    std::vector<std::string> Problems() const;

    // The searchable shape: from no press done, every cell may be pressed.
    State SolvedState() const { return {}; }
    State Apply(const State& state, const Move& cell) const;
    bool IsSolved(const State& state) const { return !_sequence.empty() && state.done == static_cast<int>(_sequence.size()); }
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const { return static_cast<std::size_t>(state.done); }
    std::string ToString(const State& state) const;
    std::string ToString(const Move& cell) const { return "press " + std::to_string(cell); }

    // The play itself. Ignored while shut after a wrong press, once completed, and for a cell that
    // does not exist.
    Press Pressed(int cell);
    void Reopen() { _shut = false; }
    int done() const { return _done; }
    bool shut() const { return _shut; }
    bool completed() const { return _completed; }
    // The cell the order asks for next (-1 once completed or for an empty order).
    int Next() const;

private:
    int _cells;
    std::vector<int> _sequence;
    int _done = 0;
    bool _shut = false;
    bool _completed = false;
};

}  // namespace Game::Puzzles
