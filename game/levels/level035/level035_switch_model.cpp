/*
 * Keeps the rule of the balls as plain arithmetic on x positions and stop numbers, without
 * touching scene objects. Play works on floats: SnapX picks the rest position and Matches compares
 * positions with the required ones. The solver works on whole stop numbers, which StopOf derives
 * from the same required positions, so both views share one setting. Apply and Moves leave the
 * state they are given unchanged.
 */
#include "game/levels/level035/level035_switch_model.hpp"

#include <cmath>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Levels::Level035 {

float Level035SwitchModel::SnapX(float x) {
    // NaN would fail both comparisons below and infinity would pick an end stop; both go to zero
    // instead.
    if (!std::isfinite(x)) return ZERO_X;
    // The limits are measured from ZERO_X, not from 0, so they lie near -0.2745 and 0.3255: a ball
    // let go at 0.31 returns to zero, one at 0.33 runs to RIGHT_X.
    if (x < ZERO_X - SNAP_DISTANCE) return LEFT_X;
    if (x > ZERO_X + SNAP_DISTANCE) return RIGHT_X;
    return ZERO_X;
}

int Level035SwitchModel::StopOf(float x) {
    // The tolerance absorbs float error: 0.6535 is 0.0005 from RIGHT_X and gives 1, while 0.1 is
    // near no stop and falls through to 2.
    for (int stop : {-1, 0, 1})
        if (std::fabs(x - XOf(stop)) <= SAME) return stop;
    return 2;
}

float Level035SwitchModel::XOf(int stop) { return stop < 0 ? LEFT_X : (stop > 0 ? RIGHT_X : ZERO_X); }

bool Level035SwitchModel::Matches(const std::vector<float>& positions) const {
    if (positions.size() != _required.size()) return false;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (std::fabs(positions[i] - _required[i]) > SAME) return false;
    return true;
}

Level035SwitchModel::State Level035SwitchModel::SolvedState() const {
    State state;
    // A required x that is no stop enters the state as 2. Moves offers only -1, 0 and 1, so no
    // move from it leads to such a state.
    for (float x : _required) state.push_back(StopOf(x));
    return state;
}

Level035SwitchModel::State Level035SwitchModel::Apply(const State& state, const Move& move) const {
    State next = state;
    // A ball index outside the state yields an unchanged copy.
    if (move.ball >= 0 && static_cast<std::size_t>(move.ball) < next.size()) next[static_cast<std::size_t>(move.ball)] = move.stop;
    return next;
}

std::vector<Level035SwitchModel::Move> Level035SwitchModel::Moves(const State& state) const {
    std::vector<Move> moves;
    for (std::size_t i = 0; i < state.size(); ++i)
        for (int stop : {-1, 0, 1})
            if (state[i] != stop) moves.push_back({static_cast<int>(i), stop});
    return moves;
}

std::size_t Level035SwitchModel::Hash(const State& state) const { return Puzzles::HashRange(state); }

std::string Level035SwitchModel::ToString(const State& state) const {
    std::string text;
    for (int stop : state) text += stop < 0 ? 'L' : (stop > 0 ? 'R' : '0');
    return text;
}

std::string Level035SwitchModel::ToString(const Move& move) const {
    return "ball " + std::to_string(move.ball) + " to " + std::to_string(move.stop);
}

std::vector<std::string> Level035SwitchModel::Problems() const {
    std::vector<std::string> problems;
    bool allZero = true;
    for (std::size_t i = 0; i < _required.size(); ++i) {
        const int stop = StopOf(_required[i]);
        if (stop == 2)
            problems.push_back("requiredPosition of ball " + std::to_string(i) + ": " + std::to_string(_required[i]) +
                               " is none of the stops");
        // A 2 also clears the flag, so a position off the stops is not reported as the starting
        // setting too.
        if (stop != 0) allZero = false;
    }
    if (_required.empty() || allZero) problems.push_back("the required setting is the starting one");
    return problems;
}

}  // namespace Game::Levels::Level035
