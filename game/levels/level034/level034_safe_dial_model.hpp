// Room 34's rule: a safe dial opened by a sequence of turns. Each release of the dial is one turn
// (the signed degrees it was turned, clockwise positive); a turn within TOLERANCE of the next
// required one is accepted and moves on, any other turn changes nothing (the progress stays and the
// next turn is compared with the same required one).
//
// For the solver a move is a turn of a whole number of 30-degree steps, up to two full turns either
// way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Game::Levels::Level034 {

class Level034SafeDialModel {
public:
    static constexpr float TOLERANCE = 30.0f;
    static constexpr int STEP_DEGREES = 30;
    static constexpr int MAX_STEPS = 24;

    using State = int;  // required turns entered so far
    using Move = float; // a turn in degrees, clockwise positive

    explicit Level034SafeDialModel(std::vector<float> requiredAngles) : _required(std::move(requiredAngles)) {}

    bool Accepts(State entered, float turn) const;

    State SolvedState() const { return static_cast<State>(_required.size()); }
    State Apply(State state, Move turn) const { return Accepts(state, turn) ? state + 1 : state; }
    bool IsSolved(State state) const { return state >= static_cast<State>(_required.size()); }
    std::vector<Move> Moves(State state) const;
    std::size_t Hash(State state) const { return static_cast<std::size_t>(state); }
    std::string ToString(State state) const;
    std::string ToString(Move turn) const;

    // One line per fault: no turns, or a turn too small to tell from letting go of a still dial.
    std::vector<std::string> Problems() const;

private:
    std::vector<float> _required;
};

}  // namespace Game::Levels::Level034
