// Room 35's rule: balls that switch between three stops on their rails. Let go, a ball snaps to the
// left stop when it is more than SNAP_DISTANCE left of its zero, to the right stop when more than
// that right of it, otherwise back to its zero. The room opens when every ball stands at its
// required stop.
//
// For the solver a state is every ball's stop (-1 left, 0 zero, +1 right) and a move puts one ball
// on another stop.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Game::Levels::Level035 {

class Level035SwitchModel {
public:
    static constexpr float ZERO_X = 0.02549362f;
    static constexpr float LEFT_X = -0.603f;
    static constexpr float RIGHT_X = 0.654f;
    static constexpr float SNAP_DISTANCE = 0.3f;
    static constexpr float SAME = 1e-3f;

    struct Move {
        int ball = 0;
        int stop = 0;
    };
    using State = std::vector<int>;

    // Where a ball let go at local x `x` comes to rest.
    static float SnapX(float x);
    // The stop of a resting x (-1, 0, +1), or 2 for an x that is no stop.
    static int StopOf(float x);
    static float XOf(int stop);

    explicit Level035SwitchModel(std::vector<float> requiredPositions) : _required(std::move(requiredPositions)) {}

    bool Matches(const std::vector<float>& positions) const;

    State SolvedState() const;
    State Apply(const State& state, const Move& move) const;
    bool IsSolved(const State& state) const { return state == SolvedState(); }
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const;
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;

    // One line per fault: a required position that is no stop, or a setting equal to the start.
    std::vector<std::string> Problems() const;

private:
    std::vector<float> _required;
};

}  // namespace Game::Levels::Level035
