/*
 * Picks the folder for the player's data and makes sure it exists. Resolve gathers the environment
 * values, lets Choose decide between them, then creates the result; failures come back as text in
 * `error` with an empty path.
 */
#include "engine/prefs/data_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The account's home folder, for when $HOME is unset.
const char* HomeFromAccount() {
    if (const passwd* account = ::getpwuid(::getuid())) return account->pw_dir;
    return nullptr;
}

}  // namespace

DataFolder DataFolder::Choose(std::string_view explicitFolder, const char* xdgDataHome, const char* home) {
    DataFolder result;
    std::error_code ec;
    if (!explicitFolder.empty()) {
        // A relative folder is resolved against the current directory.
        result.path = fs::absolute(fs::path(explicitFolder), ec);
        if (ec) result.error = "cannot use the data folder " + std::string(explicitFolder) + ": " + ec.message();
    } else if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        result.path = fs::path(xdgDataHome) / APP_FOLDER;
    } else if (home && *home) {
        result.path = fs::path(home) / ".local" / "share" / APP_FOLDER;
    } else {
        result.error = "cannot find the data folder: neither XDG_DATA_HOME nor HOME is set; use --data-dir DIR";
    }
    if (!result.ok()) result.path.clear();
    return result;
}

DataFolder DataFolder::Resolve(std::string_view explicitFolder) {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. A later getpwuid call may overwrite the account's string, but
    // Choose copies it into a path right away.
    if (!home || !*home) home = HomeFromAccount();
    DataFolder result = Choose(explicitFolder, std::getenv("XDG_DATA_HOME"), home);
    if (!result.ok()) return result;

    std::error_code ec;
    fs::create_directories(result.path, ec);
    // Confirms that the path ends up as a directory, so a plain file of that name is reported as
    // an error.
    if (!ec && !fs::is_directory(result.path, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        result.error = "cannot create the data folder " + result.path.string() + ": " + ec.message();
        result.path.clear();
    }
    return result;
}

}  // namespace engine
