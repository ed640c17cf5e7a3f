// The saved-progress file when something odd stands in its place, or when part of it is damaged:
// the game never blocks or reads without end, never replaces a link with a file, keeps every entry
// it can read and the last good copy, and leaves the folder alone when it only reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_file.hpp"
#include "engine/prefs/preference_store.hpp"
#include "prefs_test_support.hpp"

using namespace engine;
using namespace prefs_test;

namespace {

using Entries = std::vector<PreferenceEntry>;
using OpenResult = PreferenceStore::OpenResult;

class PreferenceFileSafetyTest : public ::testing::Test {
protected:
    fs::path file() const { return folder / PreferenceStore::FILE_NAME; }

    QuietLog quiet;
    TempFolder folder;
};

std::string PrefsText(const std::string& entries) {
    return "{\n  \"format\": \"roomlock-prefs\",\n  \"version\": 1,\n  \"entries\": [\n" + entries + "\n  ]\n}\n";
}

// A pipe used to block the open for ever and an endless device to fill the memory. Each case runs
// in a child with an alarm, so that a hang fails the test instead of stopping the suite.
TEST_F(PreferenceFileSafetyTest, OnlyARegularFileOfBoundedSizeIsRead) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"file over the size cap", [](const fs::path& f) {
             WriteBytes(f, PrefsText("") + std::string(PreferenceStore::MAX_FILE_BYTES, ' '));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file());
        c.make(file());
        const fs::path dir = folder.path();
        const int status = RunInChild([&] {
            ::alarm(10);
            LogCapture log(LogLevel::Error);
            PreferenceStore store;
            if (store.Open(dir) != OpenResult::Unreadable) return 11;
            if (!log.Contains((dir / PreferenceStore::FILE_NAME).string())) return 12;
            store.SetInt("coins", 1);
            if (store.Flush()) return 13;  // whatever stands there is not replaced
            return 0;
        });
        EXPECT_EQ(status, 0) << "the child failed at step " << status << " (142: it hung)";
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"prefs.json"}));
    }
}

TEST_F(PreferenceFileSafetyTest, ALinkedFileIsWrittenThroughTheLink) {
    fs::create_directory(folder / "synced");
    const fs::path target = folder / "synced" / "roomlock-progress.json";
    WriteBytes(target, PrefsText(R"(    {"key": "coins", "type": "int", "value": 3})"));
    fs::create_symlink(target, file());

    PreferenceStore store;
    ASSERT_EQ(store.Open(folder.path()), OpenResult::Loaded);
    EXPECT_EQ(store.GetInt("coins"), 3);
    store.SetInt("coins", 4);
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
    std::string error;
    auto saved = PreferenceFile::Decode(ReadBytes(target), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(std::get<int>(saved->at("coins")), 4);
}

// One bad entry used to throw away all progress.
TEST_F(PreferenceFileSafetyTest, EveryReadableEntryOfADamagedFileIsKept) {
    const std::string coins = R"(    {"key": "Level001.State", "type": "int", "value": 2})";
    const std::string name = R"(    {"key": "name", "type": "string", "value": "Ann"})";
    struct Case {
        const char* name;
        std::string bytes;
        Entries kept;
    };
    const std::vector<Case> cases = {
        {"closing brace missing", PrefsText(coins + ",\n" + name).substr(0, PrefsText(coins + ",\n" + name).size() - 2),
         {{"Level001.State", 2}, {"name", std::string("Ann")}}},
        {"a line cut short", PrefsText(coins + ",\n" + name.substr(0, 30)), {{"Level001.State", 2}}},
        {"repeated key", PrefsText(coins + ",\n" + R"(    {"key": "Level001.State", "type": "int", "value": 1})"),
         {{"Level001.State", 2}}},
        {"an integer written 2.0", PrefsText(R"(    {"key": "Level001.State", "type": "int", "value": 2.0})" + std::string(",\n") +
                                             R"(    {"key": "bad", "type": "int", "value": 2.5})"),
         {{"Level001.State", 2}}},
        {"one entry of an unknown type", PrefsText(coins + ",\n" + R"(    {"key": "x", "type": "float", "value": 1})" + ",\n" + name),
         {{"Level001.State", 2}, {"name", std::string("Ann")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& old : folder.Matching("prefs.json")) fs::remove(old);
        WriteBytes(file(), c.bytes);
        PreferenceStore store;
        EXPECT_EQ(store.Open(folder.path()), OpenResult::Recovered);
        EXPECT_EQ(store.Entries(), c.kept);
        std::vector<fs::path> aside = folder.Matching("prefs.json.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes) << "the damaged file is kept byte for byte";
        // What was kept is saved at the next flush.
        ASSERT_TRUE(store.Flush());
        PreferenceStore reread;
        EXPECT_EQ(reread.Open(folder.path()), OpenResult::Loaded);
        EXPECT_EQ(reread.Entries(), c.kept);
    }
}

TEST_F(PreferenceFileSafetyTest, ADamagedFileFallsBackToTheLastGoodCopy) {
    PreferenceStore store;
    store.Open(folder.path());
    store.SetInt("Level001.State", 2);
    store.SetInt("Level002.State", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("Level002.State", 2);
    store.SetInt("Level003.State", 1);
    ASSERT_TRUE(store.Flush());
    // The file is damaged in place (a stray edit, a bad sector): only its first entry survives.
    std::string bytes = ReadBytes(file());
    WriteBytes(file(), bytes.substr(0, bytes.find("Level002")));

    LogCapture log(LogLevel::Warning);
    PreferenceStore reopened;
    EXPECT_EQ(reopened.Open(folder.path()), OpenResult::Recovered);
    EXPECT_EQ(reopened.Entries(), (Entries{{"Level001.State", 2}, {"Level002.State", 1}}))
        << "the copy before the last save, with what the damaged file still says over it";
    EXPECT_TRUE(log.Contains(PreferenceStore::LAST_GOOD_SUFFIX));
}

// --dump-prefs only prints: a damaged file and the leftovers of a killed save stay as they are.
TEST_F(PreferenceFileSafetyTest, ReadingOnlyLeavesTheFolderAlone) {
    const std::string damaged = PrefsText(R"(    {"key": "coins", "type": "int", "value": 3},)" + std::string("\n    {\"key\": ")) ;
    WriteBytes(file(), damaged);
    WriteBytes(folder / "prefs.json.tmp-a1b2c3", "half a save");
    const std::vector<std::string> before = folder.Names();

    PreferenceStore store;
    EXPECT_EQ(store.OpenReadOnly(folder.path()), OpenResult::Recovered);
    EXPECT_EQ(store.Entries(), (Entries{{"coins", 3}}));
    store.SetInt("coins", 4);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(folder.Names(), before);
    EXPECT_EQ(ReadBytes(file()), damaged);
}

}  // namespace
