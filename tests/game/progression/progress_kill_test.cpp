// Killing the game while it plays never leaves saved progress half a step on.
//
// A child process plays room after room (Continue, solve the room, doors open, Continue...) from
// the progress on disk, and is killed with SIGKILL at a random moment once it has played its first
// room. After every kill the saved
// file must hold a whole state: every completed level's successor opened, nothing completed past
// the first level that is still closed, and never less than the child had finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "engine/platform/atomic_file.hpp"
#include "engine/prefs/preference_file.hpp"
#include "level_flow_fixture.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int KILL_ROUNDS = 150;
constexpr int LEVELS = 400;             // more than the child can play in the whole test
constexpr long MAX_DELAY_US = 30000;    // a room takes the child about ten milliseconds

// The level flow fixture, made inside the child on the shared folder.
class PlayingChild : public level_flow_test::LevelFlowTest {
public:
    void TestBody() override {}

    [[noreturn]] void PlayForever(const fs::path& shared, int report) {
        engine::Log::SetStderr(false);
        world.GetSystem<engine::Preferences>().Open(shared);
        SetUp();
        MakeManager(std::vector<level_flow_test::LevelSetup>(LEVELS));
        for (;;) {
            ContinueAndEnter();
            if (!Room()) ::_exit(3);
            const int id = Room()->GetLevelData().id;
            SolveRoom();  // saves id Completed and id + 1 Opened
            if (::write(report, &id, sizeof id) != sizeof id) ::_exit(4);
        }
    }
};

bool ReadReport(int fd, int& value) {
    for (;;) {
        ssize_t got = ::read(fd, &value, sizeof value);
        if (got == sizeof value) return true;
        if (got < 0 && errno == EINTR) continue;
        return false;
    }
}

// The saved states of levels 1..LEVELS (0 when absent, as for a Closed level; level 1 defaults to 1).
std::vector<int> SavedStates(const fs::path& folder, std::string& error) {
    std::string bytes;
    std::vector<int> states(LEVELS + 2, 0);
    states[1] = 1;
    switch (engine::ReadWholeFile(folder / engine::PreferenceStore::FILE_NAME, bytes, error)) {
        case engine::ReadFileResult::Missing: return states;
        case engine::ReadFileResult::Failed: return {};
        case engine::ReadFileResult::Ok: break;
    }
    auto values = engine::PreferenceFile::Decode(bytes, error);
    if (!values) return {};
    for (int id = 1; id <= LEVELS; ++id) {
        auto it = values->find(Game::Data::LevelData::StateKey(id));
        if (it != values->end()) states[static_cast<size_t>(id)] = std::get<int>(it->second);
    }
    return states;
}

TEST(ProgressKillTest, EveryKillLeavesAWholeStepOfProgress) {
    prefs_test::TempFolder folder;
    const fs::path shared = folder.path() / "data";
    fs::create_directory(shared);
    const fs::path scratch = folder.path() / "scratch";  // the children's own temporary folders
    fs::create_directory(scratch);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, MAX_DELAY_US);

    int completedBefore = 0;  // the highest completed level after the previous kill
    int completions = 0;
    for (int round = 0; round < KILL_ROUNDS; ++round) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            ::setenv("TEST_TMPDIR", scratch.c_str(), 1);
            PlayingChild().PlayForever(shared, report[1]);
        }
        ::close(report[1]);
        // The first room played: from here on the child only plays, so the kill lands in play.
        int finished = 0;
        ASSERT_TRUE(ReadReport(report[0], finished)) << "the child died before its first room (round " << round << ")";
        ++completions;
        const long wait = delay(random);
        timespec pause{0, wait * 1000};
        while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the playing child stopped by itself (status " << WEXITSTATUS(status)
                                         << ") in round " << round;
        for (int id; ReadReport(report[0], id);) {
            finished = id;
            ++completions;
        }
        ::close(report[0]);

        std::string error;
        const std::vector<int> states = SavedStates(shared, error);
        ASSERT_FALSE(states.empty()) << "unreadable progress after round " << round << ": " << error;
        int completed = 0;
        for (int id = 1; id <= LEVELS; ++id) {
            if (states[static_cast<size_t>(id)] != 2) continue;
            completed = id;
            ASSERT_GE(states[static_cast<size_t>(id) + 1], 1)
                << "level " << id << " is saved completed but level " << id + 1 << " is not opened (round " << round << ")";
        }
        for (int id = 1; id < completed; ++id)
            ASSERT_EQ(states[static_cast<size_t>(id)], 2) << "a gap before level " << completed << " (round " << round << ")";
        ASSERT_GE(completed, std::max(completedBefore, finished)) << "progress went back in round " << round;
        completedBefore = completed;
    }
    RecordProperty("rooms_completed", completions);
    RecordProperty("levels_saved_completed", completedBefore);
    EXPECT_GT(completedBefore, 0) << "the children never got as far as completing a room";
}

}  // namespace
