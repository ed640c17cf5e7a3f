/*
 * Counts stone presses per colour and checks them one step at a time. Press() sets the colour in
 * progress, Release() adds it to the counts, and Pull() compares the counts with the current step
 * and clears them. A press still held during a pull is not in those counts; its release adds it to
 * the next ones. Apply() plays whole gestures through the same three calls.
 */
#include "game/puzzles/stone_buttons.hpp"

namespace Game::Puzzles {

StoneButtonsModel::StoneButtonsModel(std::vector<std::vector<int>> steps) : _steps(std::move(steps)) {}

std::vector<std::string> StoneButtonsModel::Problems() const {
    std::vector<std::string> problems;
    if (_steps.empty()) problems.push_back("there are no steps");
    for (size_t k = 0; k < _steps.size(); ++k) {
        // State::input has three counters, and CheckInput() would ignore a fourth count.
        if (_steps[k].size() > 3)
            problems.push_back("step " + std::to_string(k) + ": " + std::to_string(_steps[k].size()) +
                               " counts, only red, blue and purple exist");
        for (int count : _steps[k])
            if (count < 0) problems.push_back("step " + std::to_string(k) + ": a count of " + std::to_string(count) + " cannot be pressed");
    }
    return problems;
}

// Any second press before a release gives purple, whichever stone it names.
StoneButtonsModel::State StoneButtonsModel::Press(State state, PuzzleColor stone) {
    state.performed = state.performed == PuzzleColor::None ? stone : PuzzleColor::Purple;
    return state;
}

// After both stones were held, the first release counts one purple and the second finds None and
// adds nothing. The test also keeps None (3) from indexing the three counters.
StoneButtonsModel::State StoneButtonsModel::Release(State state) {
    if (state.performed != PuzzleColor::None) {
        ++state.input[static_cast<size_t>(state.performed)];
        state.performed = PuzzleColor::None;
    }
    return state;
}

// The step must be a valid index; Pull() makes sure of that. Colours beyond the list's end are not
// compared: {2} accepts two reds with any blue count.
bool StoneButtonsModel::CheckInput(int step, const std::array<int, 3>& input) const {
    const std::vector<int>& required = _steps[static_cast<size_t>(step)];
    for (size_t i = 0; i < required.size() && i < input.size(); ++i)
        if (required[i] != input[i]) return false;
    return true;
}

// With two steps, right pulls give Right, then Completed, and later ones Ignored, which leaves the
// counts alone.
StoneButtonsModel::Submission StoneButtonsModel::Pull(State& state) const {
    if (state.step >= stepCount()) return Submission::Ignored;
    const bool right = CheckInput(state.step, state.input);
    state.input = {};
    if (!right) {
        state.step = 0;
        return Submission::Wrong;
    }
    ++state.step;
    return state.step >= stepCount() ? Submission::Completed : Submission::Right;
}

StoneButtonsModel::State StoneButtonsModel::Apply(const State& state, const Move& move) const {
    State next = state;
    switch (move) {
        case Move::Red: return Release(Press(next, PuzzleColor::Red));
        case Move::Blue: return Release(Press(next, PuzzleColor::Blue));
        case Move::Purple: return Release(Release(Press(Press(next, PuzzleColor::Red), PuzzleColor::Blue)));
        case Move::Chain: Pull(next); return next;
    }
    return next;
}

// Counts have no upper bound, so ReachableStates() on a lock with steps ends only at its state
// limit.
std::vector<StoneButtonsModel::Move> StoneButtonsModel::Moves(const State& state) const {
    if (IsSolved(state)) return {};  // the chain no longer responds
    return {Move::Red, Move::Blue, Move::Purple, Move::Chain};
}

std::size_t StoneButtonsModel::Hash(const State& state) const {
    return HashRange(state.input, HashCombine(static_cast<std::size_t>(state.step), static_cast<std::size_t>(state.performed)));
}

std::string StoneButtonsModel::ToString(const State& state) const {
    return "step " + std::to_string(state.step) + " of " + std::to_string(stepCount()) + ", red " + std::to_string(state.input[0]) +
           " blue " + std::to_string(state.input[1]) + " purple " + std::to_string(state.input[2]);
}

std::string StoneButtonsModel::ToString(const Move& move) const {
    switch (move) {
        case Move::Red: return "red";
        case Move::Blue: return "blue";
        case Move::Purple: return "both";
        case Move::Chain: return "chain";
    }
    return "?";
}

}  // namespace Game::Puzzles
