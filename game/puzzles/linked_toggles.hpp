// Buttons that switch on and off, where a tap switches the tapped button and every button it is
// linked to (the links need not go both ways). The board is solved when every button is off.
//
// A tap is an addition over GF(2): the state is a set of bits, and tapping button b flips the bits
// of its mask (itself and its links). Taps commute and a second tap of the same button undoes the
// first, so a state is solvable exactly when it lies in the span of the masks; TapsToSolve() finds
// a set of buttons to tap once each by Gaussian elimination.
//
// How the components drive it: a tapped button asks Apply(state, button) and shows the new state
// of every button (IsOn); the room is solved when IsSolved() holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

class LinkedTogglesModel {
public:
    static constexpr int MAX_BUTTONS = 32;

    using State = std::uint32_t;  // bit b set: button b is on
    using Move = int;             // the button tapped

    // links[b]: the buttons a tap on b switches besides b itself.
    explicit LinkedTogglesModel(std::vector<std::vector<int>> links);

    int buttonCount() const { return static_cast<int>(_masks.size()); }
    // Authoring faults: more than MAX_BUTTONS buttons, a link to a button that does not exist, to
    // the button itself, or twice to the same button (the second would switch it back).
    std::vector<std::string> Problems() const;

    State AllOn() const;
    static bool IsOn(State state, int button) { return button >= 0 && button < MAX_BUTTONS && ((state >> button) & 1u) != 0; }
    // The buttons a tap on `button` switches (itself included), as bits.
    State Mask(int button) const;

    State SolvedState() const { return 0; }
    State Apply(const State& state, const Move& button) const { return state ^ Mask(button); }
    bool IsSolved(const State& state) const { return state == 0; }
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const { return state; }
    std::string ToString(const State& state) const;
    std::string ToString(const Move& button) const { return "tap " + std::to_string(button); }

    // Buttons to tap once each (ascending) that switch everything off from `state`, or none when
    // no taps can.
    std::optional<std::vector<int>> TapsToSolve(State state) const;

private:
    std::vector<std::vector<int>> _links;
    std::vector<State> _masks;
};

}  // namespace Game::Puzzles
