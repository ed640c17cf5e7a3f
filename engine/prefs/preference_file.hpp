// The on-disk form of the preference store: a small versioned JSON document, one entry per line.
//
//   {
//     "format": "roomlock-prefs",
//     "version": 1,
//     "entries": [
//       {"key": "coins", "type": "int", "value": 120},
//       {"key": "player.name", "type": "string", "value": "Ann"}
//     ]
//   }
//
// Entries are written sorted by key. Reading is strict: anything that does not have exactly this
// shape (unknown type, a value of the wrong kind, an integer out of range, a repeated key, a newer
// version) is rejected as a whole, so a damaged file is never half-loaded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/preference_entry.hpp"

namespace engine {

struct PreferenceFile {
    static constexpr const char* FORMAT = "roomlock-prefs";
    static constexpr int VERSION = 1;

    // The file's bytes; nothing when a key or value is not valid UTF-8 (the store never holds one).
    static std::optional<std::string> Encode(const PreferenceMap& values);

    // The values, or nothing with `error` saying what is wrong (and where).
    static std::optional<PreferenceMap> Decode(std::string_view bytes, std::string& error);
};

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace engine
