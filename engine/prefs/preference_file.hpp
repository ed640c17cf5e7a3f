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
// Entries are written sorted by key. Decoding is strict: anything that does not have exactly this
// shape (unknown type, a value of the wrong kind, an integer out of range, a repeated key, a newer
// version) is rejected as a whole; Salvage then keeps what can still be read of a damaged file.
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

    // The values, or nothing with `error` saying what is wrong (and where). An integer may be
    // written as a whole float (2.0).
    static std::optional<PreferenceMap> Decode(std::string_view bytes, std::string& error);

    // Every entry that can still be read from a damaged file: from the whole document when it is
    // JSON of this format and version, else line by line (the file holds one entry a line). A
    // repeated key keeps its first value. Never fails; nothing readable gives an empty map.
    static PreferenceMap Salvage(std::string_view bytes);
};

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace engine
