// Room 33's rule: signals slid along their scales. Each signal moves SPEED units a second while one
// of its buttons is held, kept within its borders; the panel is tuned when every signal is within
// TOLERANCE of its required position.
//
// For the solver the holds are counted in steps of STEP seconds (STEP units): the state is every
// signal's position in steps from its left border, and a move holds one button for one step.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Levels::Level033 {

class Level033TuningModel {
public:
    static constexpr float SPEED = 1.0f;
    static constexpr float TOLERANCE = 0.1f;
    static constexpr float STEP = 0.05f;

    struct Signal {
        float borderLeft = 0.0f;
        float borderRight = 0.0f;
        float requiredPosition = 0.0f;
    };
    struct Move {
        int signal = 0;
        int direction = 1;  // -1 left, +1 right
    };
    using State = std::vector<int>;

    explicit Level033TuningModel(std::vector<Signal> signals) : _signals(std::move(signals)) {}

    // Where a signal at `position` is after being moved by `delta`, kept within its borders.
    static float Moved(const Signal& signal, float position, float delta);
    static bool InTune(const Signal& signal, float position);
    bool Tuned(const std::vector<float>& positions) const;

    // Steps from the left border of each position (rounded), and back.
    State StateOf(const std::vector<float>& positions) const;
    float PositionOf(int signal, int steps) const;

    State SolvedState() const;
    State Apply(const State& state, const Move& move) const;
    bool IsSolved(const State& state) const;
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const { return Puzzles::HashRange(state); }
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;

    // One line per fault of the authored signals (a required position outside the borders).
    std::vector<std::string> Problems() const;

private:
    int Steps(int signal) const;
    std::vector<Signal> _signals;
};

}  // namespace Game::Levels::Level033
