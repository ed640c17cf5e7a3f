/*
 * Writes preferences as one key=value line each, escaping backslashes and line breaks so that a
 * value can't spill onto a second line.
 */
#include "engine/prefs/preference_dump.hpp"

namespace engine {

namespace {

void AppendEscaped(std::string& out, std::string_view text, bool isKey) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '=':
                // Escaped in keys so that the first bare = ends the key: key a=b with value c=d
                // gives a\=b=c=d.
                if (isKey) out += '\\';
                out += '=';
                break;
            default: out += c; break;
        }
    }
}

}  // namespace

std::string PreferenceDumpLine(std::string_view key, const PreferenceValue& value) {
    std::string line;
    AppendEscaped(line, key, true);
    line += '=';
    // The type isn't marked: the number 5 and the text 5 give the same line.
    if (const int* number = std::get_if<int>(&value))
        line += std::to_string(*number);
    else
        AppendEscaped(line, std::get<std::string>(value), false);
    return line;
}

void DumpPreferences(const PreferenceStore& store, std::ostream& out) {
    for (const auto& [key, value] : store.values()) out << PreferenceDumpLine(key, value) << '\n';
    out.flush();
}

}  // namespace engine
