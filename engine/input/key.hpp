// Keyboard keys as the game sees them. Escape is also the Android back key.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
    None,
    Escape,  // and the Android back key
    Space,
    Return,
    Backspace,
    Tab,
    Delete,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count  // not a key: the number of entries above
};

inline constexpr int KEY_COUNT = static_cast<int>(Key::Count);

inline bool IsValidKey(Key key) { return key > Key::None && key < Key::Count; }

// The enumerator's name ("Escape", "Digit7", "F11"); "None" for anything out of range.
std::string_view KeyName(Key key);
// Reads a key name, ignoring case. Also understands "Back" (Escape), "Enter" (Return), "0".."9",
// "Esc" and "ArrowLeft".. "ArrowDown". Empty for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
