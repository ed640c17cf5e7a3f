// The developer files: export.txt, and exportTranslation.txt built from import.txt.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/localisation/translations.hpp"

using Game::Translations;

namespace {

// Binary mode keeps carriage returns and byte order marks as they are on disk. A file that can't
// be opened reads as an empty string, so comparing with "" doesn't prove that the file exists.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the next call reads them.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A final line break adds no empty last line: "a\nb\n" gives two lines. That lets the tests
// compare line counts directly with row counts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(TranslationFilesTest, ExportWritesEveryRussianTextOnItsOwnLine) {
    prefs_test::TempFolder folder;
    ASSERT_TRUE(Translations::ExportTranslation(folder.path()));

    const std::vector<std::string> lines = Lines(Read(folder / "export.txt"));
    const auto& russian = Translations::translationsRU().entries();
    ASSERT_EQ(lines.size(), russian.size()) << "a line break inside a text must not add a line";
    EXPECT_EQ(lines[0], "Версия: {0}");
    // The expected text holds a backslash followed by the letter n, two characters: a break inside
    // a text is written escaped, which keeps one row to a line.
    EXPECT_EQ(lines[13], "Tessaly:\\nBrimvault");
    // Rows in table order (the rooms' own texts last, room_texts.hpp), HOGTotem in its place.
    size_t sculpture = 0;
    while (sculpture < russian.size() && russian[sculpture].first != "HOGSculpture") ++sculpture;
    // Stops the test before the indexing below if the key is not in the table.
    ASSERT_LT(sculpture, russian.size());
    EXPECT_EQ(lines[sculpture], "Скульптура");
    EXPECT_EQ(russian[sculpture - 1].first, "HOGTotem");
    EXPECT_EQ(lines[sculpture - 1], "Тотем");
    EXPECT_EQ(lines.back(), russian.back().second);
}

// The second export writes the same bytes over the start of a longer file, and what lies beyond
// them must survive.
TEST(TranslationFilesTest, ExportOverwritesFromTheStartWithoutTruncating) {
    prefs_test::TempFolder folder;
    ASSERT_TRUE(Translations::ExportTranslation(folder.path()));
    const std::string exported = Read(folder / "export.txt");
    // The file is now longer than one export by the length of the tail, so an export that cut the
    // file would lose that tail.
    Write(folder / "export.txt", exported + "older tail\n");

    ASSERT_TRUE(Translations::ExportTranslation(folder.path()));
    EXPECT_EQ(Read(folder / "export.txt"), exported + "older tail\n");
}

TEST(TranslationFilesTest, BuildPairsImportedLinesWithTheExportedRows) {
    prefs_test::TempFolder folder;
    // The sample mixes a UTF-8 byte order mark, one CRLF ending among LF endings, quotes, and an
    // escaped break in the last line. Four lines are fewer than the keys, so only the first four
    // keys get a row.
    Write(folder / "import.txt", "\xEF\xBB\xBFVersione: {0}\r\nLivello {0:D3}\nTutto \"fatto\"\nUna\\nDue\n");

    ASSERT_TRUE(Translations::BuildNewTranslation(folder.path()));
    // The mark and the carriage return are gone, the quotes gain a backslash, and the escaped
    // break stays two characters, so each row reads as a C++ initializer.
    EXPECT_EQ(Read(folder / "exportTranslation.txt"),
              "{\"Version\", \"Versione: {0}\"},\n"
              "{\"MenuContinueHint\", \"Livello {0:D3}\"},\n"
              "{\"MenuContinueHintAllCompleted\", \"Tutto \\\"fatto\\\"\"},\n"
              "{\"MenuContinue\", \"Una\\nDue\"},\n");
}

TEST(TranslationFilesTest, BuildCopesWithAMissingOrOverlongImport) {
    prefs_test::QuietLog quiet;
    {
        prefs_test::TempFolder folder;
        ASSERT_TRUE(Translations::BuildNewTranslation(folder.path()));
        // With no import to read, the build still succeeds and leaves an import.txt behind. The
        // names are checked because the empty read below would look the same for an absent file.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"exportTranslation.txt", "import.txt"}));
        EXPECT_EQ(Read(folder / "exportTranslation.txt"), "");
    }
    {
        prefs_test::TempFolder folder;
        std::string import;
        const auto& russian = Translations::translationsRU().entries();
        const size_t keys = russian.size();
        for (size_t i = 0; i < keys + 2; ++i) import += "line " + std::to_string(i) + "\n";
        Write(folder / "import.txt", import);
        engine::LogCapture log(engine::LogLevel::Warning);
        ASSERT_TRUE(Translations::BuildNewTranslation(folder.path()));
        const std::vector<std::string> rows = Lines(Read(folder / "exportTranslation.txt"));
        ASSERT_EQ(rows.size(), keys) << "one line per exported row";
        // The last key takes line keys - 1, which shows that the two surplus lines are dropped
        // from the end.
        EXPECT_EQ(rows.back(), "{\"" + russian.back().first + "\", \"line " + std::to_string(keys - 1) + "\"},");
        EXPECT_TRUE(log.Contains("2 line(s) more than the " + std::to_string(keys) + " keys of export.txt"));
        // Each exported key takes the line of its own place, so no later line shifts.
        size_t totem = 0;
        while (totem < keys && russian[totem].first != "HOGTotem") ++totem;
        ASSERT_LT(totem, keys);
        EXPECT_EQ(rows[totem], "{\"HOGTotem\", \"line " + std::to_string(totem) + "\"},");
    }
}

TEST(TranslationFilesTest, TheGameFindsItsDataFolderThroughThePreferenceStore) {
    prefs_test::QuietLog quiet;
    prefs_test::TempFolder folder;
    engine::World world;
    {
        engine::LogCapture log(engine::LogLevel::Error);
        // Nothing has opened the preferences yet, so the call without a folder has to fail and log
        // why.
        EXPECT_FALSE(Translations::ExportTranslation());
        EXPECT_TRUE(log.Contains("no data folder"));
    }
    world.GetSystem<engine::Preferences>().Open(folder.path());
    EXPECT_TRUE(Translations::ExportTranslation());
    // No import.txt was written here, so the build adds it, which accounts for the third name
    // expected below.
    EXPECT_TRUE(Translations::BuildNewTranslation());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"export.txt", "exportTranslation.txt", "import.txt"}));

    engine::LogCapture log(engine::LogLevel::Error);
    // The export doesn't create a folder that is absent; it returns false and logs the failure to
    // open.
    EXPECT_FALSE(Translations::ExportTranslation(folder / "missing"));
    EXPECT_TRUE(log.Contains("can't open"));
}
