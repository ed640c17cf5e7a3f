// Where the player's data lives (the preference store, the analytics file).
//
// In order: the folder given on the command line (--data-dir), else $XDG_DATA_HOME/roomlock/, else
// ~/.local/share/roomlock/ — the folder a desktop SDL build's preference path names.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct DataFolder {
    static constexpr const char* APP_FOLDER = "roomlock";

    std::filesystem::path path;  // absolute; empty on error
    std::string error;           // one line, empty on success

    bool ok() const { return error.empty(); }

    // Resolves the folder from the environment and creates it if missing. An empty `explicitFolder`
    // means none was given.
    static DataFolder Resolve(std::string_view explicitFolder = {});

    // The choice alone, without touching the disk: `xdgDataHome` and `home` are the environment's
    // values (null when unset). A relative or empty $XDG_DATA_HOME is ignored, as the XDG rules say.
    static DataFolder Choose(std::string_view explicitFolder, const char* xdgDataHome, const char* home);
};

}  // namespace engine
