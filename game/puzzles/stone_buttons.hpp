// A counting lock in steps: for each step the player enters so many red, blue and purple presses
// on two stones (both held together count one purple) and pulls a chain to submit. A right count
// moves on to the next step; a wrong one goes back to the first.
//
// How the components drive it: a stone's pointer down calls Press() with its colour, pointer up
// calls Release(); when the chain's pull ends, Pull() says whether the step was right, wrong or the
// last one. step() tells the display which step's gems to light and how many indicators are on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

class StoneButtonsModel {
public:
    enum class PuzzleColor { Red = 0, Blue = 1, Purple = 2, None = 3 };
    enum class Submission { Right, Wrong, Completed, Ignored };

    struct State {
        int step = 0;
        std::array<int, 3> input{};                 // presses entered, indexed by Red, Blue, Purple
        PuzzleColor performed = PuzzleColor::None;  // the press in progress
        bool operator==(const State&) const = default;
    };
    // A whole gesture: a press and release of one stone, of both together (Purple), or the chain.
    enum class Move { Red, Blue, Purple, Chain };

    // `steps[k]` holds the required presses of step k, indexed by Red, Blue, Purple (at most 3).
    explicit StoneButtonsModel(std::vector<std::vector<int>> steps);

    int stepCount() const { return static_cast<int>(_steps.size()); }
    // Authoring faults: a step with more than three counts or a negative one, no steps at all.
    std::vector<std::string> Problems() const;

    State SolvedState() const { return {}; }  // the lock as it starts
    State Apply(const State& state, const Move& move) const;
    // Every step submitted right.
    bool IsSolved(const State& state) const { return state.step >= stepCount(); }
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const;
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;

    // The stones one pointer event at a time. Press: the first stone held sets its colour, a second
    // one while the first is held makes it purple. Release: counts the press in progress, once.
    static State Press(State state, PuzzleColor stone);
    static State Release(State state);
    // Submits the counts: the step's requirements must equal the counts of the colours they name.
    // Right moves on (Completed after the last step), Wrong goes back to step 0; either way the
    // counts are cleared. Ignored after the last step.
    Submission Pull(State& state) const;
    // Whether `input` meets step k's requirements (an empty list always does).
    bool CheckInput(int step, const std::array<int, 3>& input) const;

private:
    std::vector<std::vector<int>> _steps;
};

}  // namespace Game::Puzzles
