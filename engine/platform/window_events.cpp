/*
 * Gives a KeyCode its text name by using its value as an index into one table; KeyFromKeyCode in
 * the input bridge matches on these spellings, so changing one can change which game key it finds.
 */
#include "engine/platform/window_events.hpp"

#include <cstddef>

namespace engine {

const char* KeyCodeName(KeyCode key) {
    static const char* const NAMES[] = {
        "Unknown", "Escape", "Back", "Return", "Space", "Backspace", "Tab", "Delete", "Insert",
        "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown",
        "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
        "Minus", "Equals", "Comma", "Period", "Slash",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
        "V", "W", "X", "Y", "Z",
        "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
        "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
        "KeypadEnter",
    };
    // Checks the count alone, taking KeypadEnter as the last enumerator; two swapped names still
    // compile, so keep the enum's order.
    static_assert(sizeof(NAMES) / sizeof(NAMES[0]) == static_cast<size_t>(KeyCode::KeypadEnter) + 1);
    auto i = static_cast<size_t>(key);
    return i < sizeof(NAMES) / sizeof(NAMES[0]) ? NAMES[i] : "Unknown";
}

}  // namespace engine
