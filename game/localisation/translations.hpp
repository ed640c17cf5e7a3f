// The four built-in translation tables and the lookup with its fall-backs.
//
// The tables are C++ data, one file per language (translations_en.cpp, _ru, _de, _fr), one row
// {"Key", "Text"}, per line: a translator edits the text between the second pair of quotes. They
// are compiled in, so the game never starts without its texts, and BuildNewTranslation writes
// exactly such rows for a new language. English and German hold every key (205); Russian and
// French lack "HOGTotem" (204) and show the English "Totem".
//
// Lookup: Russian for Belarusian, Russian and Ukrainian; French; German; English for every other
// language. A key missing in the chosen table falls back to English, and then to "-".
//
// Developer tools, reached from no screen of the game, read and write in the data folder:
//   ExportTranslation:   export.txt, the Russian text of every Russian key, one per line, in row
//                        order (a line break inside a text is written as the two characters \n).
//   BuildNewTranslation: reads import.txt, a translation of export.txt line by line, and writes
//                        exportTranslation.txt: for the n-th line, {"key", "line"}, with the key of
//                        the n-th exported row (a quote in the line is written as \", so the rows
//                        compile). Pairing with the exported rows, not the English table, keeps the
//                        lines after "HOGTotem" (which the Russian table lacks) on their own keys.
// Both open their output without truncating it, as the developer's files have always been.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/system_language.hpp"
#include "game/localisation/translation_table.hpp"

namespace Game {

class Translations {
public:
    static constexpr const char* MISSING_TEXT = "-";
    static constexpr const char* EXPORT_FILE = "export.txt";
    static constexpr const char* IMPORT_FILE = "import.txt";
    static constexpr const char* EXPORT_TRANSLATION_FILE = "exportTranslation.txt";

    Translations() = delete;

    static const std::string& GetValue(engine::SystemLanguage language, std::string_view key);

    // The table that `language` reads from.
    static const TranslationTable& TableFor(engine::SystemLanguage language);
    static const TranslationTable& translationsRU();
    static const TranslationTable& translationsEN();
    static const TranslationTable& translationsDE();
    static const TranslationTable& translationsFR();

    // In the game's data folder: the folder of the active world's preference store. False, with an
    // error in the log, when there is no open store or a file cannot be read or written.
    static bool ExportTranslation();
    static bool BuildNewTranslation();
    // The same in a given folder.
    static bool ExportTranslation(const std::filesystem::path& dataFolder);
    static bool BuildNewTranslation(const std::filesystem::path& dataFolder);
};

}  // namespace Game
