/*
 * Converts between keys and their text names through one table indexed by the enum value. Parsing
 * tries a single digit, then the table, then the aliases.
 */
#include "engine/input/key.hpp"

#include <array>
#include <cctype>

namespace engine {

namespace {

// Must follow the order of Key exactly, because both lookups convert between index and enum value
// by cast.
constexpr std::array<std::string_view, KEY_COUNT> NAMES = {
    "None", "Escape", "Space", "Return", "Backspace", "Tab", "Delete",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Left", "Right", "Up", "Down",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
};
// A missing name would leave the last slot empty and fail here.
static_assert(NAMES[KEY_COUNT - 1] == "RightAlt", "every key needs a name");

// The casts to unsigned char matter: std::tolower is undefined for negative values other than EOF.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct Alias {
    std::string_view name;
    Key key;
};
constexpr Alias ALIASES[] = {
    {"Back", Key::Escape},      {"Esc", Key::Escape},         {"Enter", Key::Return},
    {"ArrowLeft", Key::Left},   {"ArrowRight", Key::Right},   {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
};

}  // namespace

std::string_view KeyName(Key key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < KEY_COUNT ? NAMES[static_cast<size_t>(i)] : NAMES[0];
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Digits are consecutive in Key, so "7" becomes Digit0 + 7, which is Digit7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
    // Starts at 1, so the text "None" is treated as unknown.
    for (int i = 1; i < KEY_COUNT; ++i)
        if (EqualsIgnoreCase(name, NAMES[static_cast<size_t>(i)])) return static_cast<Key>(i);
    for (const Alias& a : ALIASES)
        if (EqualsIgnoreCase(name, a.name)) return a.key;
    return std::nullopt;
}

}  // namespace engine
