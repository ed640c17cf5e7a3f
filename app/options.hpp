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
    std::optional<int> level;   // --level N: straight into room N, on a scratch copy of the progress
    bool watch = false;         // --watch: the current room reloads when its files change
    // --size WxH: the window's (or the headless screen's) size; unset: the display decides.
    int width = 0, height = 0;
    std::string screenshot;
    std::string walkthrough;
    std::string dataDir;
    std::string lang;
    std::string record;         // --record FILE: the play written as a walkthrough
    std::string contactSheet;   // --contact-sheet DIR: every room opened and solved, in picture grids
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
