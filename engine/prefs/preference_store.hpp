// The player's saved progress: integers and strings by key, kept in memory and saved to one file.
//
// Each key holds one value; setting an integer over a string (or the other way) replaces it. Reads
// never touch the disk. Flush writes the whole store, and only when something changed since the
// file was last read or written. The write is atomic (see atomic_file.hpp): after a crash the file
// holds the state of one flush or another, never a mix.
//
// Opening copes with what a crash or a stray edit may leave: temporary files from an interrupted
// save are removed, and a file that cannot be parsed is renamed aside ("prefs.json.damaged-<time>"),
// never deleted, and the store starts empty. Keys and values are any UTF-8 text, newlines included;
// text that is not UTF-8 is refused with an error, since it could not be saved.
//
// Use from one thread (the main loop).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_entry.hpp"

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    enum class OpenResult {
        Loaded,      // the file was read
        NoFile,      // no file yet: an empty store, the first flush creates it
        SetAside,    // the file was damaged and renamed aside: an empty store
        Unreadable,  // the file exists but could not be read or set aside: an empty store that will
                     // not overwrite it (Flush fails) so that nothing is lost
    };

    // A store with no file: it holds values in memory until Open, and Flush has nowhere to write.
    PreferenceStore() = default;

    // Loads `folder`/prefs.json, replacing whatever the store held (flush first to keep it).
    OpenResult Open(const std::filesystem::path& folder);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // False (with an error in the log, and nothing changed) when the key or value is not UTF-8.
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store when it changed. True when the file now holds what memory holds, or there was
    // nothing to write (unchanged, or no file opened). On failure the error is logged, the old file
    // stays as it was, the values stay in memory and a later Flush tries again. Never throws.
    bool Flush();

    // Every entry, sorted by key.
    std::vector<PreferenceEntry> Entries() const;
    const PreferenceMap& values() const { return _values; }
    size_t size() const { return _values.size(); }

    bool dirty() const { return _dirty; }
    // Files written by Flush since the store was made (each one a whole, atomic write).
    std::uint64_t filesWritten() const { return _filesWritten; }
    bool isOpen() const { return !_file.empty(); }
    // Empty until Open.
    const std::filesystem::path& filePath() const { return _file; }

private:
    bool Set(std::string_view key, PreferenceValue value);
    bool SetAside(const std::string& reason);

    PreferenceMap _values;
    std::filesystem::path _file;
    bool _dirty = false;
    bool _keepExistingFile = false;
    std::uint64_t _filesWritten = 0;
};

}  // namespace engine
