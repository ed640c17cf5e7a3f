// Symbol windows turned by a left and a right button: the left button shows the next symbol, the
// right one the previous, both wrapping round the window's wheel. Every window on its symbol opens
// the cover.
//
// How the components drive it: a button press (while its window is not sliding) calls Apply() with
// the window and direction, slides the symbols and, when the slide ends, asks IsSolved().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

class SymbolWheelsModel {
public:
    struct Window {
        int symbolCount = 1;
        int start = 0;     // the symbol shown at first
        int required = 0;  // the symbol that solves it
    };
    using State = std::vector<int>;  // the symbol every window shows
    struct Move {
        int window = 0;
        bool left = true;  // left: the next symbol; right: the previous one
        bool operator==(const Move&) const = default;
    };

    explicit SymbolWheelsModel(std::vector<Window> windows);

    // Authoring faults: a window without symbols, a start or required symbol it does not have.
    std::vector<std::string> Problems() const;

    State StartState() const;
    // Every window on its required symbol.
    State SolvedState() const;
    State Apply(const State& state, const Move& move) const;
    bool IsSolved(const State& state) const { return state == SolvedState(); }
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const { return HashRange(state); }
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;
    State Scramble(std::uint64_t seed, int count) const { return Puzzles::Scramble(*this, seed, count); }

private:
    std::vector<Window> _windows;
};

// The joystick box: a knob held off its rest steers the chosen piece for as long as it is held.
struct JoystickBox {
    static constexpr float KNOB_RADIUS = 0.5f;
    static constexpr float STEP_PER_FRAME = 0.05f;  // of the knob's offset
    static constexpr float PIECE_MIN_X = -1.5f, PIECE_MAX_X = 1.5f;
    static constexpr float PIECE_MIN_Y = -1.2f, PIECE_MAX_Y = 0.6f;

    // Where the knob sits relative to its position at the press: the drag, shortened to the radius.
    static engine::Vec2 KnobOffset(engine::Vec2 drag);
    // How far the chosen piece moves each frame while the knob sits at `knobOffset`.
    static engine::Vec2 PieceStep(engine::Vec2 knobOffset) { return knobOffset * STEP_PER_FRAME; }
    // One frame of steering: the piece moved by the step, kept inside its range.
    static engine::Vec2 MovePiece(engine::Vec2 piece, engine::Vec2 step);
    // The selector buttons, wrapping round the pieces.
    static int Next(int index, int count);
    static int Previous(int index, int count);
};

}  // namespace Game::Puzzles
