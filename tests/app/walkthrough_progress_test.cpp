// The saved progress a room's walkthrough starts from, and why it is never written over a player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/walkthrough_progress.hpp"
#include "engine/prefs/preference_store.hpp"

namespace fs = std::filesystem;

namespace {

class WalkProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("roomlock-walk-progress-" + std::to_string(std::random_device{}()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Read as bytes, so comparing the text before and after notices any change. A missing file
    // reads as an empty text.
    std::string FileText() const {
        std::ifstream in(folder / engine::PreferenceStore::FILE_NAME, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder;
};

TEST_F(WalkProgressTest, CompletesTheRoomsBeforeAndOpensTheNextOnDisk) {
    engine::PreferenceStore store;
    store.Open(folder);
    std::string error;
    ASSERT_TRUE(app::WriteWalkProgress(store, 3, error)) << error;

    // What the game reads at boot: the file itself, not only the store in memory.
    engine::PreferenceStore read;
    // The test never flushes the first store, so Loaded shows that WriteWalkProgress saved the
    // file itself.
    ASSERT_EQ(read.Open(folder), engine::PreferenceStore::OpenResult::Loaded);
    // A completed room has state 2 and the next one 1; -1 stands for a missing key. With 3
    // completed that makes rooms 1 to 3, room 4 and the agreement: five keys.
    EXPECT_EQ(read.GetInt("Level001.State", -1), 2);
    EXPECT_EQ(read.GetInt("Level003.State", -1), 2);
    EXPECT_EQ(read.GetInt("Level004.State", -1), 1);
    EXPECT_FALSE(read.HasKey("Level005.State"));
    EXPECT_EQ(read.GetInt("PrivacyPolicy.UserAgree", -1), 1);
    EXPECT_EQ(read.size(), 5u);  // nothing else: otherwise a fresh install

    engine::PreferenceStore none;
    none.Open(folder / "none");
    // With no room completed, room 1 is itself the next one, so it gets state 1.
    ASSERT_TRUE(app::WriteWalkProgress(none, 0, error)) << error;
    EXPECT_EQ(none.GetInt("Level001.State", -1), 1);
}

TEST_F(WalkProgressTest, APlayersOwnProgressIsNeverReplaced) {
    {
        // The inner block ends this store before another one opens the same folder.
        engine::PreferenceStore player;
        player.Open(folder);
        player.SetInt("Level001.State", 2);
        player.SetInt("Level002.State", 2);
        player.SetInt("Level003.State", 1);
        ASSERT_TRUE(player.Flush());
    }
    const std::string before = FileText();
    engine::PreferenceStore store;
    store.Open(folder);
    std::string error;
    // Completing 20 rooms would set Level003.State to 2 and add Level021.State, so the checks
    // below look at these two. A refusal must leave both the store in memory and the file as they
    // were.
    EXPECT_FALSE(app::WriteWalkProgress(store, 20, error));
    EXPECT_NE(error.find("progress completed 20 needs a fresh data folder"), std::string::npos) << error;
    EXPECT_EQ(store.GetInt("Level003.State"), 1);
    EXPECT_FALSE(store.HasKey("Level021.State"));
    EXPECT_EQ(FileText(), before);
}

}  // namespace
