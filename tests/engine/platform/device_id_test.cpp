// The installation's id: made once, read back on every start, replaced (not trusted) when damaged.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/device_id.hpp"
#include "engine/platform/platform_services_desktop.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Tests how DeviceId makes, stores and recovers the installation's id, using real files. Each test
// works in a temporary folder with a random name that is removed afterwards; Write puts chosen
// bytes in the id file, LoadOrCreate reads or replaces them, and Read shows what ended up on disk.
// Calling LoadOrCreate again on the same folder stands for a later start of the program. SetUp
// doesn't create the folder, so a test that writes into it must create it first.
class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("roomlock-device-id-" + std::to_string(std::random_device{}()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Read(const fs::path& path) {
        // Binary mode here and in Write keeps the bytes as they are, so line ends and zero bytes
        // compare exactly on every platform.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the content but creates no folders: with a missing parent the stream fails to open
    // and nothing is written.
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    fs::path file() const { return folder / DeviceId::FILE_NAME; }

    fs::path folder;
};

TEST_F(DeviceIdTest, CreatedOnceAndTheSameOnEveryLaterStart) {
    const fs::path nested = folder / "data" / "roomlock";  // folders that do not exist yet
    const std::string id = DeviceId::LoadOrCreate(nested);
    EXPECT_TRUE(DeviceId::IsWellFormed(id)) << id;
    EXPECT_EQ(Read(nested / DeviceId::FILE_NAME), id + "\n");
    EXPECT_EQ(DeviceId::LoadOrCreate(nested), id);
    // The desktop services are given the same folder, so they must report the stored id and not
    // make a second one.
    EXPECT_EQ(DesktopPlatformServices(nested).deviceId(), id);
    EXPECT_FALSE(fs::exists(nested / (std::string(DeviceId::FILE_NAME) + ".tmp")));

    EXPECT_NE(DeviceId::LoadOrCreate(folder / "another-installation"), id);
}

TEST_F(DeviceIdTest, AFileEditedElsewhereWithWindowsLineEndsIsKept) {
    const std::string id = DeviceId::Generate();
    fs::create_directories(folder);
    // The id is stored with "\n" after it. The extra "\r" must be neither taken for damage nor
    // returned as part of the id.
    Write(file(), id + "\r\n");
    EXPECT_EQ(DeviceId::LoadOrCreate(folder), id);
}

TEST_F(DeviceIdTest, DamagedFileIsSetAsideAndReplacedWithANewId) {
    const std::string good = DeviceId::Generate();
    // A well-formed id has 36 characters, so cutting at 35 drops just one. The case with zero
    // bytes passes its length explicitly, as the string would otherwise end at the first zero.
    const std::vector<std::string> damaged{
        "",
        "not-an-id",
        good.substr(0, 35),                             // cut short
        good + good,                                    // two ids run together
        std::string("1234abcd-\0\0\0-4abc-8abc-0123456789ab", 36),  // binary bytes
        [&] { std::string upper = good; for (char& c : upper) c = static_cast<char>(std::toupper(c)); return upper; }(),
        "00000000-0000-0000-0000-000000000000",         // the right shape, but not a random id
        std::string(10000, 'x'),
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 40));
        // Starts each round without the file set aside by the round before, so the check on it
        // below can't pass on old content.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Write(file(), content);
        LogCapture log(LogLevel::Warning);
        const std::string id = DeviceId::LoadOrCreate(folder);
        EXPECT_TRUE(DeviceId::IsWellFormed(id));
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_EQ(Read(folder / DeviceId::DAMAGED_FILE_NAME), content) << "the old file is kept aside";
        // The second load must find a good file: the new id was written to disk and not just
        // returned.
        EXPECT_EQ(DeviceId::LoadOrCreate(folder), id) << "the replacement is stored";
    }
}

TEST_F(DeviceIdTest, UnwritableFolderStillGivesAnIdForThisRun) {
    // A plain file takes the folder's path, so neither creating the folder nor writing inside it
    // can work. TearDown still cleans up, since remove_all deletes a single file too.
    Write(folder, "a file where the folder should be");
    LogCapture log(LogLevel::Error);
    const std::string id = DeviceId::LoadOrCreate(folder);
    EXPECT_TRUE(DeviceId::IsWellFormed(id));
    EXPECT_TRUE(log.Contains("Could not store the device id"));
}

TEST(DeviceIdGenerateTest, IdsAreWellFormedAndDistinct) {
    std::set<std::string> ids;
    for (int i = 0; i < 200; ++i) {
        std::string id = DeviceId::Generate();
        ASSERT_TRUE(DeviceId::IsWellFormed(id)) << id;
        // A set drops duplicates, so it reaches 200 entries only if no id came up twice.
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 200u);
}

}  // namespace
