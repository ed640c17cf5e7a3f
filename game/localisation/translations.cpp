/*
 * Serves texts from four tables, each built on first use from the built-in rows and the rooms'
 * rows, and carries the translators' files out and back. GetValue tries the chosen table, then the
 * English one, then a fixed text. ExportTranslation writes one line for each Russian row, and
 * BuildNewTranslation pairs the lines of the translated file with the same rows by position alone.
 * That pairing holds only while the Russian rows keep the order they had at export.
 */
#include "game/localisation/translations.hpp"

#include <fstream>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/scene/world.hpp"
#include "game/localisation/room_texts.hpp"
#include "game/localisation/translation_rows.hpp"

namespace Game {

namespace fs = std::filesystem;
using engine::SystemLanguage;

namespace {

// The built-in rows, then every room's own (room_texts.hpp).
std::vector<TranslationRow> WithRoomTexts(std::span<const TranslationRow> rows, const char* RoomText::*language) {
    // The built-in rows go first because a repeated key keeps its first text, so a room cannot
    // replace one of the game's own.
    std::vector<TranslationRow> all(rows.begin(), rows.end());
    for (const TranslationRow& row : RoomTextRows(language)) all.push_back(row);
    return all;
}

}  // namespace

const TranslationTable& Translations::translationsRU() {
    // Built once, at the first call, so rows added later never reach the table. The temporary
    // vector lasts until this statement ends, which is enough because the table holds its own
    // strings. The other three tables work the same way.
    static const TranslationTable table("Russian", WithRoomTexts(TranslationRows::Russian(), &RoomText::ru));
    return table;
}
const TranslationTable& Translations::translationsEN() {
    static const TranslationTable table("English", WithRoomTexts(TranslationRows::English(), &RoomText::en));
    return table;
}
const TranslationTable& Translations::translationsDE() {
    static const TranslationTable table("German", WithRoomTexts(TranslationRows::German(), &RoomText::de));
    return table;
}
const TranslationTable& Translations::translationsFR() {
    static const TranslationTable table("French", WithRoomTexts(TranslationRows::French(), &RoomText::fr));
    return table;
}

const TranslationTable& Translations::TableFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Belarusian:
        case SystemLanguage::Russian:
        case SystemLanguage::Ukrainian:
            return translationsRU();
        case SystemLanguage::French:
            return translationsFR();
        case SystemLanguage::German:
            return translationsDE();
        default:
            return translationsEN();
    }
}

const std::string& Translations::GetValue(SystemLanguage language, std::string_view key) {
    // A key whose text is empty counts as found and does not fall back to English.
    if (const std::string* text = TableFor(language).Find(key)) return *text;
    if (const std::string* text = translationsEN().Find(key)) return *text;
    // Static because a reference is returned; the tables are static too, so a caller may keep the
    // result.
    static const std::string missing = MISSING_TEXT;
    return missing;
}

namespace {

// Opens `path` for writing from its start, creating it when missing but never cutting it short.
bool OpenForWritingUntruncated(const fs::path& path, std::fstream& out) {
    std::error_code ec;
    // Opening for both reading and writing fails on a missing file, and opening for writing alone
    // would empty an existing one. So a missing file is first created by a temporary stream that
    // closes at once.
    if (!fs::exists(path, ec)) std::ofstream(path, std::ios::binary);
    out.open(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!out) engine::Log::Error("Translations: can't open " + path.string() + " for writing");
    return static_cast<bool>(out);
}

bool Finish(std::fstream& out, const fs::path& path) {
    // Writes are buffered, so a failure such as a full disk may show only at the flush. Stream
    // errors stay set, so this one test also covers every earlier write.
    out.flush();
    if (!out) {
        engine::Log::Error("Translations: writing " + path.string() + " failed");
        return false;
    }
    return true;
}

// A text on one line: its line breaks become the two characters \n.
std::string OneLine(const std::string& text) {
    // A text that spread over two lines would shift every later line onto the wrong key when the
    // translation is read back.
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

// The line inside a C++ string literal: quotes escaped; backslash sequences (\n) kept as written.
std::string QuotedContent(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        // Only quotes need escaping: say "Hi" becomes say \"Hi\". A \n that OneLine wrote is left
        // alone, so the compiler turns it back into a line break.
        if (c == '"') out += '\\';
        out += c;
    }
    return out;
}

std::optional<fs::path> ActiveDataFolder() {
    engine::World* world = engine::World::Active();
    // Without an active world there is nothing to search, and that ends in the same error as a
    // closed store.
    engine::Preferences* prefs = world ? world->FindSystem<engine::Preferences>() : nullptr;
    if (!prefs || !prefs->store().isOpen()) {
        engine::Log::Error("Translations: no data folder (the preference store is not open)");
        return std::nullopt;
    }
    return prefs->store().filePath().parent_path();
}

}  // namespace

bool Translations::ExportTranslation() {
    std::optional<fs::path> folder = ActiveDataFolder();
    // With no folder the result is false and nothing is written; ActiveDataFolder has already
    // logged why.
    return folder && ExportTranslation(*folder);
}

bool Translations::BuildNewTranslation() {
    std::optional<fs::path> folder = ActiveDataFolder();
    return folder && BuildNewTranslation(*folder);
}

bool Translations::ExportTranslation(const fs::path& dataFolder) {
    const fs::path path = dataFolder / EXPORT_FILE;
    engine::Log::Info("Translations: exporting the Russian texts to " + path.string());
    std::fstream out;
    if (!OpenForWritingUntruncated(path, out)) return false;
    for (const auto& [key, text] : translationsRU().entries()) out << OneLine(text) << '\n';
    return Finish(out, path);
}

bool Translations::BuildNewTranslation(const fs::path& dataFolder) {
    const fs::path importPath = dataFolder / IMPORT_FILE;
    const fs::path outputPath = dataFolder / EXPORT_TRANSLATION_FILE;
    engine::Log::Info("Translations: building " + outputPath.string() + " from " + importPath.string());

    std::error_code ec;
    // A missing import file is created empty, ready to be filled in. The run then goes on with no
    // lines, writes no rows and still succeeds.
    if (!fs::exists(importPath, ec)) std::ofstream(importPath, std::ios::binary);
    std::ifstream in(importPath, std::ios::binary);
    if (!in) {
        engine::Log::Error("Translations: can't open " + importPath.string() + " for reading");
        return false;
    }
    std::fstream out;
    if (!OpenForWritingUntruncated(outputPath, out)) return false;

    // import.txt is a translation of export.txt, so its lines pair with the exported (Russian) rows.
    const auto& keys = translationsRU().entries();
    size_t next = 0;
    size_t extraLines = 0;
    std::string line;
    while (std::getline(in, line)) {
        // The file is read in binary, so lines ended in the Windows way keep their carriage
        // return, which would otherwise end up inside the text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first line can carry the mark; left in, its three bytes would become part of
        // the first text.
        if (next == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // a byte-order mark
        // Lines past the last key are counted but not written. A blank line before that still uses
        // up its key and gives an empty text, which keeps the following lines on their own keys.
        if (next == keys.size()) {
            ++extraLines;
            continue;
        }
        out << "{\"" << keys[next].first << "\", \"" << QuotedContent(line) << "\"},\n";
        ++next;
    }
    // The loop ends in the same way at the end of the file and on a read error; bad() tells them
    // apart.
    if (in.bad()) {
        engine::Log::Error("Translations: reading " + importPath.string() + " failed");
        return false;
    }
    // With 204 keys and 206 lines, two are reported and the 204 rows are kept, so the result can
    // still be true.
    if (extraLines > 0)
        engine::Log::Warning("Translations: " + importPath.string() + " has " + std::to_string(extraLines) +
                             " line(s) more than the " + std::to_string(keys.size()) +
                             " keys of export.txt; they were left out");
    return Finish(out, outputPath);
}

}  // namespace Game
