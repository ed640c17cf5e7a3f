/*
 * Holds the tuning rule in two forms: real positions for play and whole step counts for the
 * solver. Moved, InTune and Tuned work on positions, while Apply, Moves and IsSolved work on
 * states. StateOf and PositionOf convert between the two, and IsSolved converts back so that both
 * forms share the test in InTune. Nothing here changes the stored signals.
 */
#include "game/levels/level033/level033_tuning_model.hpp"

#include <algorithm>
#include <cmath>

namespace Game::Levels::Level033 {

float Level033TuningModel::Moved(const Signal& signal, float position, float delta) {
    if (!std::isfinite(delta)) delta = 0.0f;
    // The upper limit is never below the lower one, as std::clamp requires. Borders of 1 and -1
    // give the range 1..1, which pins the signal at 1.
    return std::clamp(position + delta, signal.borderLeft, std::max(signal.borderLeft, signal.borderRight));
}

bool Level033TuningModel::InTune(const Signal& signal, float position) {
    // A hair of slack: 0.1 written in a template comes back as 0.0999999.
    return std::fabs(position - signal.requiredPosition) <= TOLERANCE + 1e-4f;
}

bool Level033TuningModel::Tuned(const std::vector<float>& positions) const {
    // Lists of different length cannot be matched signal by signal, so they count as out of tune.
    if (positions.size() != _signals.size()) return false;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (!InTune(_signals[i], positions[i])) return false;
    return true;
}

// The highest step count within the borders; `signal` must be a valid index. The small addition
// keeps a quotient just under a whole number from losing a step. Borders -2.5 and 2.5 give 100
// steps, while a width of 0.12 gives 2 and leaves the last 0.02 out of the solver's reach.
int Level033TuningModel::Steps(int signal) const {
    const Signal& s = _signals[static_cast<std::size_t>(signal)];
    return static_cast<int>(std::floor((s.borderRight - s.borderLeft) / STEP + 1e-3f));
}

float Level033TuningModel::PositionOf(int signal, int steps) const {
    return _signals[static_cast<std::size_t>(signal)].borderLeft + STEP * static_cast<float>(steps);
}

Level033TuningModel::State Level033TuningModel::StateOf(const std::vector<float>& positions) const {
    State state;
    for (std::size_t i = 0; i < _signals.size() && i < positions.size(); ++i) {
        // Rounds to the nearest step: from a left border of -2.5, position -1.23 is 1.27 / 0.05 =
        // 25.4, so 25 steps.
        const int steps = static_cast<int>(std::lround((positions[i] - _signals[i].borderLeft) / STEP));
        state.push_back(std::clamp(steps, 0, Steps(static_cast<int>(i))));
    }
    return state;
}

// Gives the step nearest each required position. Other states are solved too, since the tolerance
// of 0.1 spans about two steps either way.
Level033TuningModel::State Level033TuningModel::SolvedState() const {
    std::vector<float> required;
    for (const Signal& s : _signals) required.push_back(s.requiredPosition);
    return StateOf(required);
}

Level033TuningModel::State Level033TuningModel::Apply(const State& state, const Move& move) const {
    State next = state;
    // A move for a signal that is not there returns the state unchanged.
    if (move.signal < 0 || static_cast<std::size_t>(move.signal) >= next.size()) return next;
    int& at = next[static_cast<std::size_t>(move.signal)];
    at = std::clamp(at + (move.direction < 0 ? -1 : 1), 0, Steps(move.signal));
    return next;
}

bool Level033TuningModel::IsSolved(const State& state) const {
    if (state.size() != _signals.size()) return false;
    for (std::size_t i = 0; i < state.size(); ++i)
        if (!InTune(_signals[i], PositionOf(static_cast<int>(i), state[i]))) return false;
    return true;
}

// Leaves out moves against a border, so each move listed changes a state that lies within range. A
// signal at step 0 can only go right.
std::vector<Level033TuningModel::Move> Level033TuningModel::Moves(const State& state) const {
    std::vector<Move> moves;
    for (std::size_t i = 0; i < state.size(); ++i) {
        if (state[i] > 0) moves.push_back({static_cast<int>(i), -1});
        if (state[i] < Steps(static_cast<int>(i))) moves.push_back({static_cast<int>(i), 1});
    }
    return moves;
}

// Prints positions in units, not the step counts held in the state.
std::string Level033TuningModel::ToString(const State& state) const {
    std::string text;
    for (std::size_t i = 0; i < state.size(); ++i) {
        if (i) text += ' ';
        text += std::to_string(PositionOf(static_cast<int>(i), state[i]));
    }
    return text;
}

std::string Level033TuningModel::ToString(const Move& move) const {
    return "signal " + std::to_string(move.signal) + (move.direction < 0 ? " left" : " right");
}

std::vector<std::string> Level033TuningModel::Problems() const {
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < _signals.size(); ++i) {
        const Signal& s = _signals[i];
        // Reversed borders are reported alone, because no required position could lie between
        // them.
        if (s.borderLeft > s.borderRight)
            problems.push_back("signal " + std::to_string(i) + ": borderLeft is right of borderRight");
        else if (s.requiredPosition < s.borderLeft || s.requiredPosition > s.borderRight)
            problems.push_back("signal " + std::to_string(i) + ": requiredPosition " + std::to_string(s.requiredPosition) +
                               " lies outside " + std::to_string(s.borderLeft) + ".." + std::to_string(s.borderRight));
    }
    return problems;
}

}  // namespace Game::Levels::Level033
