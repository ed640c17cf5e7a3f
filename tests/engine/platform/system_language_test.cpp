// Locale names to language codes, as the operating system reports them in various forms.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/system_language.hpp"

using namespace engine;

namespace {

// Tests the way from a locale name to a SystemLanguage and on to its printable name.
// LanguageFromLocale takes a single name, LanguageFromLocales goes through a preference list until
// one is known, and systemLanguageName turns the result into text, which the first test also uses
// for its failure messages. Names that stand for no known language give Unknown and no error.
TEST(SystemLanguageTest, LocaleNamesMapToTheirLanguage) {
    struct Case {
        const char* locale;
        SystemLanguage expected;
    };
    // Letter case, outer spaces and the choice of "_" or "-" don't matter, and an encoding or
    // modifier after "." or "@" doesn't change the language: " ru_RU.KOI8-R " comes down to "ru".
    // For Chinese the rest counts too: TW and HK give Traditional, CN gives Simplified, and a
    // region such as US leaves plain Chinese.
    const std::vector<Case> cases{
        {"en_US", SystemLanguage::English},
        {"en-GB", SystemLanguage::English},
        {"EN_us", SystemLanguage::English},
        {"fr_CA", SystemLanguage::French},
        {"de_AT", SystemLanguage::German},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"de_DE@euro", SystemLanguage::German},
        {"ru_RU", SystemLanguage::Russian},
        {"ru", SystemLanguage::Russian},
        {" ru_RU.KOI8-R ", SystemLanguage::Russian},
        {"uk_UA", SystemLanguage::Ukrainian},
        {"be_BY", SystemLanguage::Belarusian},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"nn", SystemLanguage::Norwegian},
        {"iw_IL", SystemLanguage::Hebrew},  // the old code some systems still report
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"hr_HR", SystemLanguage::SerboCroatian},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},  // the script decides, not the region
        {"zh", SystemLanguage::Chinese},
        {"zh_US", SystemLanguage::Chinese},
        {"xx_YY", SystemLanguage::Unknown},
        {"english", SystemLanguage::Unknown},  // a name, not a code: "en" must not match a prefix
        {"", SystemLanguage::Unknown},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
    };
    // The quotes in the message make the empty name and the outer spaces visible when a case
    // fails.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFromLocale(c.locale), c.expected)
            << "'" << c.locale << "' gave " << systemLanguageName(LanguageFromLocale(c.locale));
}

TEST(SystemLanguageTest, FirstKnownLocaleInPreferenceOrderWins) {
    // "C" and "xx" are both Unknown and are passed over, so the first known entry, "de_DE", wins
    // although "en_US" follows.
    const std::vector<std::string> preferred{"C", "xx", "de_DE", "en_US"};
    EXPECT_EQ(LanguageFromLocales(preferred), SystemLanguage::German);
    // When nothing in the list is known, the result is Unknown; there is no default language.
    const std::vector<std::string> none{"POSIX", ""};
    EXPECT_EQ(LanguageFromLocales(none), SystemLanguage::Unknown);
}

TEST(SystemLanguageTest, EveryCodeHasItsOwnName) {
    std::set<std::string> names;
    // Relies on the values running from 0 without gaps and on Unknown being the last. A language
    // placed after Unknown would not be tested here.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i)
        names.insert(systemLanguageName(static_cast<SystemLanguage>(i)));
    // Unknown has a name too, hence the + 1. Two languages sharing a name would make the set
    // smaller than this.
    EXPECT_EQ(names.size(), static_cast<size_t>(SystemLanguage::Unknown) + 1);
    // Spot checks across the table, so a shifted entry shows.
    EXPECT_STREQ(systemLanguageName(SystemLanguage::Afrikaans), "Afrikaans");
    EXPECT_STREQ(systemLanguageName(SystemLanguage::English), "English");
    EXPECT_STREQ(systemLanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    EXPECT_STREQ(systemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_STREQ(systemLanguageName(SystemLanguage::Unknown), "Unknown");
}

}  // namespace
