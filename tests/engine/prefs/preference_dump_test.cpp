// The --dump-prefs text: one sorted key=value line per entry, whatever the keys and values hold.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "engine/prefs/preference_dump.hpp"

using namespace engine;

namespace {

// The entries go in unsorted and must come out ordered by key.
TEST(PreferenceDumpTest, OneSortedLinePerEntry) {
    PreferenceStore store;
    store.SetInt("level.2.stars", 3);
    store.SetString("player.name", "Ann");
    store.SetInt("coins", -120);
    store.SetString("note", "two\nlines\r\n");
    // In memory this is a backslash followed by the letter n. The dump doubles the backslash, so
    // the text stays distinct from a real line break, which prints as \n.
    store.SetString("path", "C:\\n is not a newline");
    store.SetString("equation", "a=b");
    store.SetString("key=with=equals", "v");
    store.SetString("multi\nline key", "");
    store.SetString("ключ", "значение \"в кавычках\"");
    store.SetInt("min", INT_MIN);

    std::ostringstream out;
    DumpPreferences(store, out);
    // An equals sign is escaped in a key but not in a value, so the first unescaped one on a line
    // ends the key: equation=a=b is the key equation with the value a=b.
    EXPECT_EQ(out.str(),
              "coins=-120\n"
              "equation=a=b\n"
              "key\\=with\\=equals=v\n"
              "level.2.stars=3\n"
              "min=-2147483648\n"
              "multi\\nline key=\n"
              "note=two\\nlines\\r\\n\n"
              "path=C:\\\\n is not a newline\n"
              "player.name=Ann\n"
              "ключ=значение \"в кавычках\"\n");
}

TEST(PreferenceDumpTest, AnEmptyStorePrintsNothing) {
    std::ostringstream out;
    // No header or blank line is printed either.
    DumpPreferences(PreferenceStore(), out);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
