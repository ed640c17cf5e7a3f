// What the preference store holds: each key has exactly one value, an integer or a string.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, std::string>;

// Sorted by key, byte-wise (for UTF-8 that is code point order).
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    bool operator==(const PreferenceEntry&) const = default;
};

}  // namespace engine
