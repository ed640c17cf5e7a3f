// Dials that turn freely and snap, when let go, to the nearest of twelve positions 30 degrees apart;
// the position number is the dial's value.
//
// How the components drive it: on release a dial rotates to SnapAngle(DialValue(angle)); when the
// snap ends, the panel reads every dial with SnappedValue() and asks DialPanelModel::IsSolved().
// The code dial's button calls DialCode::Enter() with the dial's snapped value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

inline constexpr int DIAL_STEPS = 12;
inline constexpr float DIAL_STEP_DEGREES = 30.0f;

// The value of a dial turned `degrees` about z: the angle wrapped into 0 .. 360, divided by 30 and
// rounded to the nearest integer, a half to the even one. 0 .. 12 (12 only just below a full turn).
int DialValue(float degrees);
inline float SnapAngle(int value) { return static_cast<float>(value) * DIAL_STEP_DEGREES; }
// What a snapped dial reads: a snap to 12 lands on a full turn, which reads 0.
inline int SnappedValue(float degrees) { return DialValue(degrees) % DIAL_STEPS; }

// A panel of dials that opens when each dial shows its value, except that the dials of an
// any-order group may show their group's values in any order.
class DialPanelModel {
public:
    using State = std::vector<int>;  // every dial's value, 0 .. 11
    struct Move {
        int dial = 0;
        int value = 0;  // one drag turns a dial to any position
        bool operator==(const Move&) const = default;
    };

    // `required[d]` is dial d's value; `anyOrder` lists groups of dials whose required values may
    // be shown in any order among them.
    DialPanelModel(std::vector<int> required, std::vector<std::vector<int>> anyOrder = {});

    int dialCount() const { return static_cast<int>(_required.size()); }
    // Authoring faults: a value outside 0 .. 11 (no dial can show it), a group naming a dial that
    // does not exist or one already grouped.
    std::vector<std::string> Problems() const;

    State SolvedState() const { return _required; }
    State Apply(const State& state, const Move& move) const;
    bool IsSolved(const State& state) const;
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const { return HashRange(state); }
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;
    State Scramble(std::uint64_t seed, int count) const { return Puzzles::Scramble(*this, seed, count); }

private:
    std::vector<int> _required;
    std::vector<std::vector<int>> _anyOrder;
};

// The zodiac panel: the first dial shows its own value, the other two 7 and 10 in either order.
DialPanelModel ZodiacPanel(int firstValue);
// The lock's two picks: 3 and 7 in either order.
DialPanelModel PickPanel();

// A code entered position by position with one dial and a button. A right entry lights that
// position's ball and moves on; a wrong one puts every ball out and starts again from the first.
class DialCode {
public:
    enum class Result { Accepted, Completed, Rejected, Ignored };

    explicit DialCode(std::vector<int> password) : _password(std::move(password)) {}

    // Authoring faults: an empty code (nothing could be entered), a position no dial can show.
    std::vector<std::string> Problems() const;

    // Ignored once the code is complete, and for an empty code.
    Result Enter(int value);
    int index() const { return _index; }
    bool completed() const { return _completed; }
    // The positions whose balls are lit, in the order they were entered.
    const std::vector<int>& lit() const { return _lit; }

private:
    std::vector<int> _password;
    std::vector<int> _lit;
    int _index = 0;
    bool _completed = false;
};

}  // namespace Game::Puzzles
