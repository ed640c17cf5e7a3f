// The store in memory: values by key, defaults, one type per key, change tracking, text checks.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_file.hpp"
#include "engine/prefs/preference_store.hpp"
#include "prefs_test_support.hpp"

using namespace engine;

namespace {

using Entries = std::vector<PreferenceEntry>;

TEST(PreferenceStoreTest, GetSetHasDeleteAndDefaults) {
    PreferenceStore store;
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    // The 7 passed as a default one line earlier was not stored: without a default, the missing
    // key reads as 0.
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(store.GetString("name", "nobody"), "nobody");
    EXPECT_EQ(store.GetString("name"), "");

    EXPECT_TRUE(store.SetInt("coins", 120));
    EXPECT_TRUE(store.SetString("name", "Ann"));
    EXPECT_TRUE(store.SetInt("zero", 0));
    EXPECT_TRUE(store.SetString("empty", ""));
    EXPECT_EQ(store.GetInt("coins", 7), 120);
    EXPECT_EQ(store.GetString("name", "nobody"), "Ann");
    EXPECT_TRUE(store.HasKey("zero")) << "a stored zero is not the same as no value";
    EXPECT_EQ(store.GetInt("zero", 5), 0);
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty string is a value too, so it wins over the default.
    EXPECT_EQ(store.GetString("empty", "x"), "");

    EXPECT_TRUE(store.SetInt("coins", -3));
    EXPECT_EQ(store.GetInt("coins"), -3);

    store.DeleteKey("coins");
    // Deleting a key that was never set does nothing and is not an error.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins", 7), 7);
    // The keys name, zero and empty are left.
    EXPECT_EQ(store.size(), 3u);

    store.DeleteAll();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(store.HasKey("name"));
    EXPECT_EQ(store.GetString("name", "nobody"), "nobody");
}

TEST(PreferenceStoreTest, ReadingAsTheOtherTypeGivesTheDefault) {
    PreferenceStore store;
    store.SetInt("n", 5);
    store.SetString("s", "5");
    // A value of the other type is treated like a missing one, so the caller's default comes back.
    EXPECT_EQ(store.GetString("n", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1) << "no parsing of strings into numbers";
}

TEST(PreferenceStoreTest, SettingTheOtherTypeReplacesTheValue) {
    struct Case {
        const char* name;
        void (*first)(PreferenceStore&);
        void (*second)(PreferenceStore&);
        PreferenceValue expected;
    };
    // In the last row the digits are the same before and after. A store that compared only the
    // text would keep the string "3" and fail.
    const Case cases[] = {
        {"string over int", [](PreferenceStore& s) { s.SetInt("k", 3); }, [](PreferenceStore& s) { s.SetString("k", "three"); },
         std::string("three")},
        {"int over string", [](PreferenceStore& s) { s.SetString("k", "three"); }, [](PreferenceStore& s) { s.SetInt("k", 3); }, 3},
        {"int over string of the same digits", [](PreferenceStore& s) { s.SetString("k", "3"); },
         [](PreferenceStore& s) { s.SetInt("k", 3); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore store;
        c.first(store);
        c.second(store);
        // One entry with the new type must remain; the comparison covers the type as well as the
        // value.
        EXPECT_EQ(store.Entries(), (Entries{{"k", c.expected}}));
        // The key is read as the type it no longer has, which must give the default and not the
        // replaced value.
        if (std::holds_alternative<int>(c.expected)) {
            EXPECT_EQ(store.GetString("k", "d"), "d");
        } else {
            EXPECT_EQ(store.GetInt("k", -1), -1);
        }
    }
}

TEST(PreferenceStoreTest, EntriesAreSortedByKeyBytes) {
    PreferenceStore store;
    for (const char* key : {"level.10", "b", "ä", "level.2", "", "B", "a=b", "\xF0\x9F\x97\x9D"}) store.SetInt(key, 1);
    std::vector<std::string> keys;
    for (const auto& entry : store.Entries()) keys.push_back(entry.key);
    // Order goes by byte, not by number or alphabet. level.10 comes before level.2 because '1' is
    // less than '2', B comes before a, and keys starting with a non-ASCII byte follow all the
    // ASCII ones, so bytes must compare as unsigned.
    EXPECT_EQ(keys, (std::vector<std::string>{"", "B", "a=b", "b", "level.10", "level.2", "ä", "\xF0\x9F\x97\x9D"}));
}

TEST(PreferenceStoreTest, TextThatIsNotUtf8IsRefusedAndNothingChanges) {
    const std::vector<std::string> bad = {
        "\xFF",                // never valid
        "abc\x80",             // stray continuation byte
        "\xC3",                // cut short
        "\xC0\xAF",            // overlong '/'
        "\xE0\x80\xAF",        // overlong, three bytes
        "\xED\xA0\x80",        // a UTF-16 surrogate
        "\xF4\x90\x80\x80",    // past U+10FFFF
        "\xF8\x88\x80\x80\x80",
    };
    // Each text is tried as a string value, as the key of a string and as the key of an int, since
    // all three end up as text in the file.
    for (const std::string& text : bad) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_FALSE(IsValidUtf8(text));
        PreferenceStore store;
        store.SetString("kept", "old");
        prefs_test::QuietLog quiet;
        LogCapture log(LogLevel::Error);
        EXPECT_FALSE(store.SetString("kept", text));
        EXPECT_FALSE(store.SetString(text, "value"));
        EXPECT_FALSE(store.SetInt(text, 1));
        // A refused call keeps the old value; it neither clears the entry nor adds a new one.
        EXPECT_EQ(store.Entries(), (Entries{{"kept", std::string("old")}}));
        // Each of the three refused calls logs exactly one line.
        EXPECT_EQ(log.Lines().size(), 3u);
        EXPECT_TRUE(log.Contains("not UTF-8"));
    }
}

TEST(PreferenceStoreTest, EveryAcceptedTextCanBeSaved) {
    // The short byte strings lie at the edges of what UTF-8 allows. One step past \xF4\x8F\xBF\xBF
    // is \xF4\x90\x80\x80, which the test above refuses.
    const std::vector<std::string> good = {
        "", "plain", std::string("nul\0inside", 10), "\x7F", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF",
        "\xEE\x80\x80", "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "Привет, мир", "漢字", "\xF0\x9F\x97\x9D",
    };
    PreferenceMap values;
    for (const std::string& text : good) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_TRUE(IsValidUtf8(text));
        // Each text serves as both key and value. The k in front does not make two keys equal, so
        // no entry overwrites another.
        values["k" + text] = text;
    }
    // Encode works on the whole map, so one text accepted by IsValidUtf8 but refused here would
    // stop everything from being saved. The two checks must agree.
    std::optional<std::string> bytes = PreferenceFile::Encode(values);
    ASSERT_TRUE(bytes.has_value());
    std::string error;
    std::optional<PreferenceMap> back = PreferenceFile::Decode(*bytes, error);
    ASSERT_TRUE(back.has_value()) << error;
    // The trip goes through bytes in memory, without a file, so a failure here points at the
    // encoding and not at the disk.
    EXPECT_EQ(*back, values);
}

}  // namespace
