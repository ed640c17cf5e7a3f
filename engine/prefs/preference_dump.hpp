// The text form of the store that `roomlock --dump-prefs` prints: one `key=value` line per entry,
// sorted by key. Integers print in decimal, strings as they are, except that a backslash, a line
// feed and a carriage return print as \\, \n and \r so that each entry stays on one line; in keys
// '=' also prints as \= so the first bare '=' always ends the key.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.hpp"

namespace engine {

void DumpPreferences(const PreferenceStore& store, std::ostream& out);

// One entry's line, without the line break.
std::string PreferenceDumpLine(std::string_view key, const PreferenceValue& value);

}  // namespace engine
