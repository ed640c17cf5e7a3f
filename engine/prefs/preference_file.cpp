/*
 * Turns a preference map into JSON text and back, with one strict reader and one lenient one.
 * Decode stops at the first entry that is wrong and returns nothing, while Salvage skips such an
 * entry and keeps the others. Both judge entries through ReadEntry, so they agree on what a valid
 * one is. The one-entry-a-line layout that Encode writes is what Salvage falls back on when the
 * text no longer parses as a whole. No state is kept between calls.
 */
#include "engine/prefs/preference_file.hpp"

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// Line feeds inside `text` come out escaped, so an entry cannot spread over two lines, which
// Salvage's line-by-line pass relies on. Strict handling makes dump throw on text that is not
// UTF-8, and Encode catches that.
std::string QuoteJson(std::string_view text) {
    return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::strict);
}

// One entry {"key", "type", "value"}; on failure `error` is the problem after the entry's name
// (".value is missing", " is not an object"...). An integer may be written as a whole float (2.0).
bool ReadEntry(const json& entry, std::string& keyOut, PreferenceValue& out, std::string& error) {
    if (!entry.is_object()) {
        error = " is not an object";
        return false;
    }
    auto key = entry.find("key");
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (key == entry.end() || !key->is_string()) {
        error = ".key is missing or not a string";
        return false;
    }
    if (type == entry.end() || !type->is_string()) {
        error = ".type is missing or not a string";
        return false;
    }
    if (value == entry.end()) {
        error = ".value is missing";
        return false;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    if (typeName == "int") {
        bool fits = false;
        long long whole = 0;
        // The unsigned case has to come first, because is_number_integer is true for unsigned
        // values too. Read as a long long, 18446744073709551615 would become -1 and pass the range
        // test of the signed case.
        if (value->is_number_unsigned()) {
            fits = value->get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
            if (fits) whole = static_cast<long long>(value->get<unsigned long long>());
        } else if (value->is_number_integer()) {
            whole = value->get<long long>();
            fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
        } else if (value->is_number_float()) {
            const double d = value->get<double>();
            // The range is tested before the cast, since converting a double that the target type
            // cannot hold is undefined. 2.0 equals its floor and gives 2; 2.5 has the floor 2 and
            // is refused.
            fits = std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
                   d <= std::numeric_limits<int>::max();
            if (fits) whole = static_cast<long long>(d);
        }
        if (!fits) {
            error = ".value is not an integer in range: " + value->dump();
            return false;
        }
        out = static_cast<int>(whole);
    } else if (typeName == "string") {
        if (!value->is_string()) {
            error = ".value is not a string";
            return false;
        }
        out = value->get<std::string>();
    } else {
        error = ".type is unknown: " + type->dump();
        return false;
    }
    // Reached only once the value was accepted, so a refused entry leaves both `keyOut` and `out`
    // untouched.
    keyOut = key->get<std::string>();
    return true;
}

bool IsOwnFormat(const json& doc) {
    auto format = doc.find("format");
    auto version = doc.find("version");
    return format != doc.end() && format->is_string() && format->get<std::string>() == PreferenceFile::FORMAT &&
           version != doc.end() && version->is_number_integer() && version->get<long long>() == PreferenceFile::VERSION;
}

}  // namespace

PreferenceMap PreferenceFile::Salvage(std::string_view bytes) {
    PreferenceMap values;
    // A refused entry is dropped together with its error text, so one bad entry does not cost the
    // others.
    auto keep = [&](const json& entry) {
        std::string key, error;
        PreferenceValue value;
        if (ReadEntry(entry, key, value, error)) values.emplace(std::move(key), std::move(value));  // the first wins
    };
    json doc = json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (!doc.is_discarded()) {
        // Readable JSON: only this format and version has entries to keep.
        if (!doc.is_object() || !IsOwnFormat(doc)) return values;
        auto entries = doc.find("entries");
        if (entries != doc.end() && entries->is_array())
            for (const json& entry : *entries) keep(entry);
        return values;
    }
    // Broken JSON: the file is written one entry per line, so each whole line is tried alone.
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        // Moved on here, before the `continue` below can skip the rest. When the last line has no
        // line feed, `end` is bytes.size() and `start` lands one past it, which ends the loop.
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        // Encode puts a comma after each entry but the last, and with it the line would not parse
        // alone: `{"key": "coins", "type": "int", "value": 120},` loses its comma here.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r' || line.back() == ','))
            line.remove_suffix(1);
        // Skips the lone `{` that opens the document, and an entry cut off before its closing
        // brace, without trying to parse them.
        if (line.size() < 2 || line.front() != '{' || line.back() != '}') continue;
        json entry = json::parse(line.begin(), line.end(), nullptr, /*allow_exceptions=*/false);
        if (!entry.is_discarded()) keep(entry);
    }
    return values;
}

// Walks the text one code point at a time: the lead byte gives the length and the top bits, and
// each following byte adds six more. The bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9. Empty
// text counts as valid.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        char32_t code;
        char32_t minimum;
        if ((c & 0xE0) == 0xC0) {
            length = 2, code = c & 0x1F, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, code = c & 0x0F, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, code = c & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        // Keeps the reads of text[i + k] inside the text when a sequence is cut short at its end.
        // `i` is below `n` here, so the subtraction cannot wrap.
        if (n - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // `minimum` is the smallest code that needs this many bytes, which catches overlong forms:
        // C0 80 gives code 0, below 0x80.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::optional<std::string> PreferenceFile::Encode(const PreferenceMap& values) {
    std::string out;
    out += "{\n";
    out += "  \"format\": \"" + std::string(FORMAT) + "\",\n";
    out += "  \"version\": " + std::to_string(VERSION) + ",\n";
    out += "  \"entries\": [";
    try {
        bool first = true;
        for (const auto& [key, value] : values) {
            // The comma goes in front of each entry but the first, so none follows the last one,
            // which JSON does not allow.
            out += first ? "\n" : ",\n";
            first = false;
            out += "    {\"key\": " + QuoteJson(key);
            if (const int* number = std::get_if<int>(&value))
                out += ", \"type\": \"int\", \"value\": " + std::to_string(*number) + "}";
            else
                out += ", \"type\": \"string\", \"value\": " + QuoteJson(std::get<std::string>(value)) + "}";
        }
        // With an empty map `first` is still true and the array closes at once, as `"entries":
        // []`.
        if (!first) out += "\n  ";
    } catch (const json::exception&) {
        return std::nullopt;  // not UTF-8
    }
    out += "]\n}\n";
    return out;
}

std::optional<PreferenceMap> PreferenceFile::Decode(std::string_view bytes, std::string& error) {
    json doc = json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "the document is not a JSON object";
        return std::nullopt;
    }
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != FORMAT) {
        error = std::string("\"format\" is not \"") + FORMAT + "\"";
        return std::nullopt;
    }
    auto version = doc.find("version");
    // A version written as 1.0 is a float to the parser and is refused here, although an entry's
    // value may be a whole float.
    if (version == doc.end() || !version->is_number_integer()) {
        error = "\"version\" is missing or not an integer";
        return std::nullopt;
    }
    if (version->get<long long>() != VERSION) {
        error = "unsupported version " + version->dump() + " (this build reads version " + std::to_string(VERSION) + ")";
        return std::nullopt;
    }
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_array()) {
        error = "\"entries\" is missing or not an array";
        return std::nullopt;
    }

    PreferenceMap values;
    for (size_t i = 0; i < entries->size(); ++i) {
        const std::string where = "entries[" + std::to_string(i) + "]";
        std::string key;
        PreferenceValue parsed;
        // ReadEntry's message begins right after the entry's name, so the prefix makes it read,
        // for example, `entries[3].value is missing`.
        if (!ReadEntry((*entries)[i], key, parsed, error)) {
            error = where + error;
            return std::nullopt;
        }
        // emplace leaves an existing key alone and reports false in `second`. The key is copied
        // in, not moved, because the message still needs it.
        if (!values.emplace(key, std::move(parsed)).second) {
            error = where + " repeats the key " + json(key).dump();
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace engine
