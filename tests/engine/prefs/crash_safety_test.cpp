// Killing the game in the middle of saving never leaves a torn preference file.
//
// A child process rewrites a big store over and over, each flush with its own version number, and
// is killed with SIGKILL at random moments. After every kill the file must parse and hold exactly
// the entries of one version: the last save that finished, or the one that was under way. Never a
// mix, and never an older one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/prefs/preference_file.hpp"
#include "engine/prefs/preference_store.hpp"
#include "prefs_test_support.hpp"

using namespace engine;
using namespace prefs_test;

namespace {

constexpr int TEXT_ENTRIES = 250;
constexpr int NUMBER_ENTRIES = 250;
constexpr int KILLS = 50;
constexpr int MAX_DELAY_US = 10000;  // a save of this store takes a few milliseconds

std::string Key(const char* group, int i) { return std::string(group) + "." + std::to_string(i); }

// Every entry changes from one version to the next, so a file mixing two versions shows. About
// 75 KB on disk: a write of many pages.
void FillVersion(PreferenceStore& store, int version) {
    const std::string tag = "v" + std::to_string(version);
    const std::string padding(200, '.');
    store.SetInt("version", version);
    for (int i = 0; i < TEXT_ENTRIES; ++i)
        store.SetString(Key("text", i), tag + " entry " + std::to_string(i) + " \"quoted\"\nsecond line " + padding);
    for (int i = 0; i < NUMBER_ENTRIES; ++i) store.SetInt(Key("number", i), version * 10000 + i);
}

PreferenceMap Expected(int version) {
    PreferenceStore store;
    FillVersion(store, version);
    return store.values();
}

// The child: saves the versions after `version` until it is killed, reporting each finished save
// on `done`. The parent waits for the first report, so the kill lands among saves rather than
// during start-up.
[[noreturn]] void SaveForever(PreferenceStore& store, int version, int done) {
    Log::SetStderr(false);
    for (;;) {
        FillVersion(store, ++version);
        if (!store.Flush()) ::_exit(3);
        if (::write(done, &version, sizeof version) != sizeof version) ::_exit(4);
    }
}

// Reads one report; false at the end of the pipe.
bool ReadReport(int fd, int& version) {
    for (;;) {
        ssize_t got = ::read(fd, &version, sizeof version);
        if (got < 0 && errno == EINTR) continue;
        return got == sizeof version;  // reports are written whole (a pipe keeps small writes intact)
    }
}

void SleepMicroseconds(long us) {
    timespec delay{us / 1000000, (us % 1000000) * 1000};
    while (::nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
}

TEST(CrashSafetyTest, AKilledSaveLeavesTheOldOrTheNewStateNeverAMix) {
    QuietLog quiet;
    TempFolder folder;
    const fs::path file = folder / PreferenceStore::FILE_NAME;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, MAX_DELAY_US);

    // Opened once here; each child saves through its own copy, carrying on after the last version on
    // disk, so every flush of the whole test has a distinct version.
    PreferenceStore writer;
    ASSERT_EQ(writer.Open(folder.path()), PreferenceStore::OpenResult::NoFile);
    int lastVersion = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        std::fflush(nullptr);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            SaveForever(writer, lastVersion, done[1]);
        }
        ::close(done[1]);
        int finished = 0;
        const bool started = ReadReport(done[0], finished);
        SleepMicroseconds(delay(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child stopped by itself (status " << status << ") at kill " << kill;
        ASSERT_TRUE(started);
        for (int report; ReadReport(done[0], report);) finished = report;
        ::close(done[0]);

        std::string bytes;
        std::string error;
        ASSERT_EQ(ReadWholeFile(file, bytes, error), ReadFileResult::Ok) << "after kill " << kill << ": " << error;
        std::optional<PreferenceMap> values = PreferenceFile::Decode(bytes, error);
        ASSERT_TRUE(values.has_value()) << "torn file after kill " << kill << ": " << error;
        auto version = values->find("version");
        ASSERT_NE(version, values->end());
        ASSERT_TRUE(std::holds_alternative<int>(version->second));
        const int found = std::get<int>(version->second);
        ASSERT_TRUE(*values == Expected(found)) << "the file mixes versions (it says " << found << ") after kill " << kill;
        // The last finished save, or the one the kill interrupted if it got as far as the rename.
        ASSERT_TRUE(found == finished || found == finished + 1)
            << "the file holds version " << found << " but the last finished save was " << finished << " (kill " << kill << ")";
        lastVersion = found;
    }

    LogCapture log;
    PreferenceStore store;
    ASSERT_EQ(store.Open(folder.path()), PreferenceStore::OpenResult::Loaded);
    RecordProperty("kills_that_left_a_temporary", static_cast<int>(log.Count("interrupted save")));
    EXPECT_TRUE(store.values() == Expected(lastVersion));
    EXPECT_TRUE(folder.Matching("prefs.json.tmp-").empty()) << "opening removes the leftovers of killed saves";
    EXPECT_TRUE(folder.Matching("prefs.json.damaged").empty());
}

}  // namespace
