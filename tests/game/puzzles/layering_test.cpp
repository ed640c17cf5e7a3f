// The puzzle models stand on the engine's core alone, so tests and tools can use them without a scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// Reads the sources under the puzzle folder line by line and collects each quoted include that
// leads outside the two permitted folders, so that one failing run lists them all with file and
// line.
TEST(PuzzleLayeringTest, PuzzleSourcesIncludeOnlyTheEngineCoreAndEachOther) {
    const std::filesystem::path folder = std::filesystem::path(ROOMLOCK_SOURCE_DIR) / "game" / "puzzles";
    // Only double-quoted includes match, so standard headers in angle brackets are left alone; the
    // first group captures the path.
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> wrong;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1];
            if (target.starts_with("engine/core/") || target.starts_with("game/puzzles/")) continue;
            wrong.push_back(entry.path().filename().string() + ":" + std::to_string(number) + " includes " + target);
        }
    }
    // With no files read the list of wrong includes would be empty too, and the test would pass
    // without checking anything.
    EXPECT_GT(files, 0) << "no sources found in " << folder;
    EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}

}  // namespace
