/*
 * Works out how symbol wheels step round and how a joystick-steered piece moves, keeping no
 * progress of its own. The window list is set at construction; callers hold the State, one symbol
 * index per window in the same order, and get a changed copy back from Apply(). The joystick half
 * is plain arithmetic on values passed in, so knob and piece positions also live with the caller.
 */
#include "game/puzzles/symbol_wheels.hpp"

#include <algorithm>
#include <cmath>

#include "game/puzzles/wrap.hpp"

namespace Game::Puzzles {

SymbolWheelsModel::SymbolWheelsModel(std::vector<Window> windows) : _windows(std::move(windows)) {}

std::vector<std::string> SymbolWheelsModel::Problems() const {
    std::vector<std::string> problems;
    for (size_t w = 0; w < _windows.size(); ++w) {
        const Window& window = _windows[w];
        const std::string name = "window " + std::to_string(w);
        // Without symbols there is no valid index, so the range checks are skipped; their text
        // would end in "0..-1".
        if (window.symbolCount < 1) {
            problems.push_back(name + ": no symbols");
            continue;
        }
        const std::string range = " is not one of 0.." + std::to_string(window.symbolCount - 1);
        if (window.start < 0 || window.start >= window.symbolCount) problems.push_back(name + ": start symbol " + std::to_string(window.start) + range);
        if (window.required < 0 || window.required >= window.symbolCount)
            problems.push_back(name + ": required symbol " + std::to_string(window.required) + range);
    }
    return problems;
}

SymbolWheelsModel::State SymbolWheelsModel::StartState() const {
    State state;
    // A start outside the wheel is brought onto it: with 5 symbols, a start of 7 shows symbol 2.
    for (const Window& w : _windows) state.push_back(Wrap(w.start, w.symbolCount));
    return state;
}

SymbolWheelsModel::State SymbolWheelsModel::SolvedState() const {
    State state;
    for (const Window& w : _windows) state.push_back(w.required);
    return state;
}

SymbolWheelsModel::State SymbolWheelsModel::Apply(const State& state, const Move& move) const {
    State next = state;
    if (move.window < 0 || move.window >= static_cast<int>(_windows.size())) return next;
    int& symbol = next[static_cast<size_t>(move.window)];
    // Left and right undo each other: with 5 symbols, left from 4 gives 0 and right from 0 gives
    // 4.
    symbol = Wrap(symbol + (move.left ? 1 : -1), _windows[static_cast<size_t>(move.window)].symbolCount);
    return next;
}

std::vector<SymbolWheelsModel::Move> SymbolWheelsModel::Moves(const State&) const {
    std::vector<Move> moves;
    for (int w = 0; w < static_cast<int>(_windows.size()); ++w) {
        moves.push_back({w, true});
        moves.push_back({w, false});
    }
    return moves;
}

std::string SymbolWheelsModel::ToString(const State& state) const {
    std::string text;
    // Prints shown/required per window, such as "2/0 1/1", so the state may not have more entries
    // than there are windows.
    for (size_t w = 0; w < state.size(); ++w) text += (w ? " " : "") + std::to_string(state[w]) + "/" + std::to_string(_windows[w].required);
    return text;
}

std::string SymbolWheelsModel::ToString(const Move& move) const {
    return "window " + std::to_string(move.window) + (move.left ? " left" : " right");
}

engine::Vec2 JoystickBox::KnobOffset(engine::Vec2 drag) {
    const float length = drag.Length();
    // Has to come before the scaling below, which would turn an infinite or NaN length into NaN
    // coordinates.
    if (!std::isfinite(length)) return {};
    if (length <= KNOB_RADIUS) return drag;
    // One factor for both axes keeps the direction: a drag of (3, 4) has length 5 and becomes
    // (0.3, 0.4).
    return drag * (KNOB_RADIUS / length);
}

engine::Vec2 JoystickBox::MovePiece(engine::Vec2 piece, engine::Vec2 step) {
    const engine::Vec2 moved = piece + step;
    // Each axis is clamped on its own, so a piece steered diagonally into an edge still slides
    // along it.
    return {std::clamp(moved.x, PIECE_MIN_X, PIECE_MAX_X), std::clamp(moved.y, PIECE_MIN_Y, PIECE_MAX_Y)};
}

int JoystickBox::Next(int index, int count) { return Wrap(index + 1, count); }
int JoystickBox::Previous(int index, int count) { return Wrap(index - 1, count); }

}  // namespace Game::Puzzles
