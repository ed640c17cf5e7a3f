// Composite formatting of translated texts and keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "game/localisation/string_format.hpp"

using Game::StringFormat;

// Patterns go through StringFormat::Format and the results are compared with the expected texts.
// The first test covers well-formed patterns: numbered placeholders in any order or repeated,
// padded numbers, and literal braces. The second covers broken ones, which must stay in the text
// as written and log one error each.
TEST(StringFormatTest, Placeholders) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // D3 pads to at least three digits and does not count the sign: 7 gives 007, -7 gives -007,
    // and 1000 keeps its four digits. Doubled braces stand for one literal brace, so {{0}} comes
    // out as {0}.
    const Case cases[] = {
        {StringFormat::Format("Level {0:D3}", 7), "Level 007"},
        {StringFormat::Format("Level {0:D3}", 105), "Level 105"},
        {StringFormat::Format("Level{0:D3}.State", 1000), "Level1000.State"},
        {StringFormat::Format("{0:D3}", -7), "-007"},
        {StringFormat::Format("{0:d2}:{1:D2}", 1, 5), "01:05"},
        {StringFormat::Format("Completed: {0}/{1}", 12, 105), "Completed: 12/105"},
        {StringFormat::Format("{1}, {0}, {1}", "a", "b"), "b, a, b"},
        {StringFormat::Format("{0}: {1}", "Hint", std::string("Tap everything")), "Hint: Tap everything"},
        {StringFormat::Format("{0:D3}", "text"), "text"},  // a text ignores a number format
        {StringFormat::Format("{{0}} is {0}", 3), "{0} is 3"},
        {StringFormat::Format("Уровень {0:D3}", 7), "Уровень 007"},
        {StringFormat::Format("no placeholders"), "no placeholders"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(StringFormatTest, BrokenPlaceholdersAreReportedAndKeptAsWritten) {
    prefs_test::QuietLog quiet;
    // Every pattern is formatted with the single argument 4, so {1} has nothing to stand for. A
    // broken placeholder does not stop the rest: "{} and {0}" still becomes "{} and 4".
    const std::pair<const char*, const char*> cases[] = {
        {"Next star in {1} points", "Next star in {1} points"},  // only one argument
        {"Level {0:N2}", "Level {0:N2}"},                        // unknown format
        {"Level {x}", "Level {x}"},
        {"Level {0", "Level {0"},
        {"Level 0}", "Level 0}"},
        {"{} and {0}", "{} and 4"},
    };
    for (const auto& [pattern, expected] : cases) {
        // A fresh capture for each pattern keeps the count at one error per case.
        engine::LogCapture log(engine::LogLevel::Error);
        EXPECT_EQ(StringFormat::Format(pattern, 4), expected);
        EXPECT_EQ(log.Count("StringFormat"), 1u) << pattern;
    }
}
