// Reading the published policy date: the exact "dd.MM.yyyy" form, date order, and finding the
// "Last updated" paragraph in a page the way the check's pattern does.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/services/privacy_date.hpp"
#include "game/services/privacy_sync.hpp"

namespace {

TEST(PrivacyDateTest, ReadsOnlyRealDatesInTheExactForm) {
    struct Case {
        const char* text;
        std::optional<PrivacyDate> date;
    };
    const Case cases[] = {
        {"25.05.2018", PrivacyDate{25, 5, 2018}},
        {"01.03.2024", PrivacyDate{1, 3, 2024}},
        {"31.12.9999", PrivacyDate{31, 12, 9999}},
        {"01.01.0001", PrivacyDate{1, 1, 1}},
        {"29.02.2024", PrivacyDate{29, 2, 2024}},  // leap years: by 4, not by 100, by 400
        {"29.02.2000", PrivacyDate{29, 2, 2000}},
        {"29.02.2023", std::nullopt},
        {"29.02.1900", std::nullopt},
        {"31.04.2024", std::nullopt},
        {"31.02.2024", std::nullopt},
        {"00.01.2024", std::nullopt},
        {"01.00.2024", std::nullopt},
        {"01.13.2024", std::nullopt},
        {"32.01.2024", std::nullopt},
        {"01.01.0000", std::nullopt},
        {"1.3.2024", std::nullopt},  // the zeros are part of the form
        {"01.03.24", std::nullopt},
        {"2024-03-01", std::nullopt},
        {"01/03/2024", std::nullopt},
        {" 01.03.2024", std::nullopt},  // nothing before or after
        {"01.03.2024 ", std::nullopt},
        {"01.03.20245", std::nullopt},
        {"+1.03.2024", std::nullopt},
        {"01.-3.2024", std::nullopt},
        {"0x.03.2024", std::nullopt},
        {"", std::nullopt},
        {"March 1, 2024", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<PrivacyDate> date = PrivacyDate::Parse(c.text);
        ASSERT_EQ(date.has_value(), c.date.has_value());
        if (!date) continue;
        EXPECT_EQ(*date, *c.date);
        EXPECT_EQ(date->ToString(), c.text) << "reading and writing agree";
    }
    EXPECT_EQ((PrivacyDate{5, 7, 999}).ToString(), "05.07.0999");
    EXPECT_EQ(PrivacySync::INTEGRATED_PRIVACY_DATE.ToString(), "25.05.2018");
}

TEST(PrivacyDateTest, OrderIsTheCalendars) {
    // Each date is later than the one before it; as text several of them sort the other way.
    const char* ascending[] = {"31.12.2017", "25.05.2018", "26.05.2018", "01.06.2018", "31.01.2024",
                               "01.02.2024", "29.02.2024", "01.03.2024", "01.01.2025"};
    for (size_t i = 1; i < std::size(ascending); ++i) {
        SCOPED_TRACE(std::string(ascending[i - 1]) + " < " + ascending[i]);
        const PrivacyDate earlier = *PrivacyDate::Parse(ascending[i - 1]);
        const PrivacyDate later = *PrivacyDate::Parse(ascending[i]);
        EXPECT_LT(earlier, later);
        EXPECT_GT(later, earlier);
        EXPECT_NE(earlier, later);
    }
}

TEST(PrivacyDateTest, FindVersionMatchesThePattern) {
    // The pattern itself decides on small pages; FindVersion must agree with it on every one.
    const std::regex pattern(PrivacySync::VERSION_PATTERN);
    const std::vector<std::string> pages{
        "<p>Last updated: 01.03.2024</p>",
        "<html>\n<p>Intro</p>\n<p>Last updated: 01.03.2024</p>\n</html>",
        "<p>Last updated: 01.03.2024</p><p>Contact</p>",  // greedy: up to the line's last </p>
        "<p>Last updated: 01.03.2024</p> <p>Last updated: 02.03.2024</p>\n<p>x</p>",
        "<p>Last updated: </p>",                           // nothing captured: no match
        "<p>Last updated: </p></p>",                       // captures "</p>"
        "<p>Last updated: 01.03.2024\n</p>",               // the date may not cross a line end
        "<p>Last updated: 01.03.2024\r</p>",
        "<p>Last updated: 01.03.2024\r\n</p>\n<p>Last updated: 02.03.2024</p>",  // the next line's
        "<p>Last updated: <p>Last updated: 03.03.2024</p>",
        "<p>Last updated: x</p>",
        "<p>Last updated:01.03.2024</p>",
        "<p>Last Updated: 01.03.2024</p>",
        "<P>Last updated: 01.03.2024</P>",
        "<p>Last updated: 01.03.2024",
        "Last updated: 01.03.2024</p>",
        "",
        std::string("<p>Last updated: 01.\0003.2024</p>", 31),
    };
    for (const std::string& page : pages) {
        SCOPED_TRACE(::testing::PrintToString(page));
        std::smatch match;
        const bool found = std::regex_search(page, match, pattern);
        std::optional<std::string_view> version = PrivacySync::FindVersion(page);
        ASSERT_EQ(version.has_value(), found);
        if (found) {
            EXPECT_EQ(std::string(*version), match[1].str());
        }
    }
}

TEST(PrivacyDateTest, FindVersionCopesWithLongLines) {
    // Minified pages put everything on one line; a backtracking matcher runs out of stack on them.
    const std::string filler(2'000'000, 'x');
    EXPECT_EQ(PrivacySync::FindVersion(filler + "<p>Last updated: 01.03.2024</p>" + filler).value_or(""), "01.03.2024");
    EXPECT_EQ(PrivacySync::FindVersion("<p>Last updated: " + filler + "</p>")->size(), filler.size());
    std::string manyOpenings;
    for (int i = 0; i < 100000; ++i) manyOpenings += "<p>Last updated: ";
    EXPECT_FALSE(PrivacySync::FindVersion(manyOpenings).has_value());
}

}  // namespace
