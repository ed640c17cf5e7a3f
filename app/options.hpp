// The command line. Tests and tools rely on it, so every flag is checked here and a mistake is a
// one-line error (exit status 2).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool windowed = false;
    bool fullscreen = false;
    bool dumpPrefs = false;
    bool checkAssets = false;
    bool fps = false;
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;
    std::optional<std::uint64_t> monkey;  // random events to play (see app/monkey_player.hpp)
    std::string screenshot;
    std::string walkthrough;
    std::string dataDir;
    std::string lang;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line is good
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* UsageText();
// "roomlock 0.1.0": what --version prints.
std::string VersionText();

}  // namespace app
