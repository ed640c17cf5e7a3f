// The built-in tables: completeness, placeholders, and the lookup with its fall-backs.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "game/localisation/string_format.hpp"
#include "game/localisation/translations.hpp"

using engine::SystemLanguage;
using Game::StringFormat;
using Game::TranslationTable;
using Game::Translations;

namespace {

// A multiset ignores order but keeps repeats: a translation may swap {0} and {1}, yet dropping one
// of two {0} is caught. The format is part of the match, so {0:D3} and {0} count as different.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[^{}]*\})");
    std::multiset<std::string> found;
    // A default-constructed iterator marks the end of the matches. The iterator refers to the text
    // without copying it, so the text has to outlive the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

}  // namespace

TEST(TranslationsTest, EveryTableHoldsTheEnglishKeysWithTheSamePlaceholders) {
    struct Case {
        const char* name;
        const TranslationTable& table;
        size_t size;
        bool hasTotem;
    };
    // Counted from the English table, so a room that adds its texts (room_texts.hpp) changes nothing here.
    const TranslationTable& english = Translations::translationsEN();
    const size_t all = english.size();
    // Guards against a nearly empty English table, with which the loops below would pass while
    // checking almost nothing.
    ASSERT_GE(all, 200u);
    const Case cases[] = {
        {"English", english, all, true},
        {"German", Translations::translationsDE(), all, true},
        {"Russian", Translations::translationsRU(), all, true},
        {"French", Translations::translationsFR(), all, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.table.size(), c.size);
        for (const auto& [key, text] : english.entries()) {
            const std::string* translated = c.table.Find(key);
            if (key == "HOGTotem" && !c.hasTotem) {
                EXPECT_EQ(translated, nullptr);
                continue;
            }
            // A missing key ends the whole test here, since the checks below dereference the
            // pointer. The other expectations only record a failure and go on.
            ASSERT_NE(translated, nullptr) << key;
            EXPECT_FALSE(translated->empty()) << key;
            EXPECT_EQ(Placeholders(*translated), Placeholders(text)) << key << ": " << *translated;
        }
        // The loop above finds English keys that a table lacks; this one goes the other way and
        // names a key that English doesn't have.
        for (const auto& [key, text] : c.table.entries()) EXPECT_TRUE(english.Contains(key)) << key;
    }
}

TEST(TranslationsTest, LookupByLanguageWithFallBacks) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // Looks up the pattern first, then fills in the arguments, so a case covers both the table's
    // text and its number format: 7 comes out as 007.
    auto format = [](SystemLanguage language, const char* key, auto... args) {
        return StringFormat::Format(Translations::GetValue(language, key), args...);
    };
    // Ukrainian and Belarusian fall back to the Russian text, Spanish and an unknown language to
    // the English one. The rows without arguments call the lookup directly, so their text is
    // compared unformatted.
    const Case cases[] = {
        {format(SystemLanguage::German, "LevelID", 7), "Level 007"},
        {format(SystemLanguage::French, "LevelID", 7), "Niveau\u202f: 007"},
        {format(SystemLanguage::English, "LevelID", 7), "Level 007"},
        {format(SystemLanguage::Russian, "LevelID", 7), "Уровень 007"},
        {format(SystemLanguage::English, "MenuLevelsProgress", 12, 105), "Completed: 12/105"},
        {format(SystemLanguage::German, "MenuLevelsProgress", 12, 105), "Abgeschlossen: 12 / 105"},
        {format(SystemLanguage::French, "DialogHogCompletedRemail", 250, 1000), "Total du lieu 1000\u202f: prochaine étoile dans 250 points"},
        {Translations::GetValue(SystemLanguage::Ukrainian, "Hint"), "Подсказка"},
        {Translations::GetValue(SystemLanguage::Belarusian, "KeyboardError"), "ОШИБКА"},
        {Translations::GetValue(SystemLanguage::Spanish, "Hint"), "Hint"},
        {Translations::GetValue(SystemLanguage::Unknown, "Loading"), "Loading"},
        {Translations::GetValue(SystemLanguage::Russian, "HOGTotem"), "Тотем"},
        {Translations::GetValue(SystemLanguage::French, "HOGTotem"), "Totem"},
        {Translations::GetValue(SystemLanguage::German, "HOGTotem"), "Totem"},
        {Translations::GetValue(SystemLanguage::English, "levelid"), "-"},  // keys are case-sensitive
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);

    // A key that no table holds gives "-" whichever language is asked for, including Japanese,
    // which relies on a fall-back.
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::German,
                                    SystemLanguage::French, SystemLanguage::Japanese})
        EXPECT_EQ(Translations::GetValue(language, "NoSuchKey"), "-") << engine::systemLanguageName(language);
}

// French sets ? ! : ; off from the word before with a narrow no-break space (and « » from what they
// hold), so a line never starts with the mark; a row added later keeps to it too.
TEST(TranslationsTest, FrenchPunctuationIsHeldToItsWordByANarrowNoBreakSpace) {
    // In UTF-8 this one character takes three bytes, and the positions below count bytes, so its
    // size is used wherever the test steps over it.
    const std::string narrow = "\u202f";
    for (const auto& [key, text] : Translations::translationsFR().entries()) {
        int depth = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // Tracks whether the scan is inside a placeholder, so the colon of {0:D3} isn't taken
            // for punctuation. Going byte by byte works because UTF-8 never uses ASCII values
            // inside a longer character.
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
            if (depth != 0 || (c != '?' && c != '!' && c != ':' && c != ';') || i == 0) continue;
            EXPECT_TRUE(i >= narrow.size() && text.compare(i - narrow.size(), narrow.size(), narrow) == 0)
                << key << ": '" << c << "' without a narrow no-break space before it in \"" << text << "\"";
        }
        for (const char* guillemet : {"«", "»"}) {
            const size_t at = text.find(guillemet);
            if (at == std::string::npos) continue;
            const bool opening = std::string(guillemet) == "«";
            // The space follows an opening mark and precedes a closing one. For a closing mark
            // less than three bytes into the text the unsigned subtraction wraps to a huge value,
            // which the bound below turns into a failed expectation.
            const size_t next = opening ? at + std::string(guillemet).size() : at - narrow.size();
            // The bound has to come first, because compare throws when its start lies past the end
            // of the text. A start exactly at the end is allowed and simply doesn't match.
            EXPECT_TRUE(next <= text.size() && text.compare(next, narrow.size(), narrow) == 0) << key << ": " << text;
        }
    }
}
