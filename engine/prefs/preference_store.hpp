// The player's saved progress: integers and strings by key, kept in memory and saved to one file.
//
// Each key holds one value; setting an integer over a string (or the other way) replaces it. Reads
// never touch the disk. Flush writes the whole store, and only when something changed since the
// file was last read or written. The write is atomic (see atomic_file.hpp): after a crash the file
// holds the state of one flush or another, never a mix.
//
// Opening copes with what a crash or a stray edit may leave: temporary files from an interrupted
// save are removed; only a regular file of at most MAX_FILE_BYTES is read (a pipe, a device or a
// huge file is left alone and never overwritten); a file that cannot be parsed is renamed aside
// ("prefs.json.damaged-<time>"), never deleted, and the store starts from the last good copy
// ("prefs.json.last-good", the file as it was before the last save) with every entry that can
// still be read from the damaged file over it. A file that is a link stays one: saves go to the
// file it points to. Keys and values are any UTF-8 text, newlines included; text that is not UTF-8
// is refused with an error, since it could not be saved.
//
// Use from one thread (the main loop).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_entry.hpp"

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "prefs.json";
    // The file as it was before the last save (a second name for the same bytes, no copy).
    static constexpr const char* LAST_GOOD_SUFFIX = ".last-good";
    // A larger file is not read: real progress takes a few kilobytes.
    static constexpr size_t MAX_FILE_BYTES = 8 * 1024 * 1024;

    enum class OpenResult {
        Loaded,      // the file was read
        NoFile,      // no file yet: an empty store, the first flush creates it
        Recovered,   // the file was damaged: what could be read of it, over the last good copy, was
                     // kept, and the file renamed aside (left in place when opened read-only)
        SetAside,    // the file was damaged and renamed aside: an empty store
        Unreadable,  // the file exists but could not be read or set aside: an empty store that will
                     // not overwrite it (Flush fails) so that nothing is lost
    };

    // A store with no file: it holds values in memory until Open, and Flush has nowhere to write.
    PreferenceStore() = default;

    // Loads `folder`/prefs.json, replacing whatever the store held (flush first to keep it).
    OpenResult Open(const std::filesystem::path& folder);
    // The same, for commands that only read (`--dump-prefs`): nothing in the folder is renamed,
    // removed or written, and Flush fails.
    OpenResult OpenReadOnly(const std::filesystem::path& folder);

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

    // Called after every save that fails (with the reason), so that the player can be told; the
    // log has the details already.
    void SetSaveFailedHandler(std::function<void(const std::string& error)> handler) { _onSaveFailed = std::move(handler); }
    std::uint64_t failedSaves() const { return _failedSaves; }

private:
    bool Set(std::string_view key, PreferenceValue value);
    OpenResult OpenFolder(const std::filesystem::path& folder, bool readOnly);
    OpenResult Recover(const std::filesystem::path& target, const std::string& bytes, const std::string& reason);
    bool SetAside(const std::filesystem::path& target, const std::string& reason, const std::string& kept);
    void KeepLastGoodCopy(const std::filesystem::path& target);
    void ReportSaveFailure(const std::string& error);

    PreferenceMap _values;
    std::filesystem::path _file;
    bool _dirty = false;
    bool _keepExistingFile = false;
    bool _readOnly = false;
    bool _fileIsGood = false;  // the file on disk holds a good state (read or written by this store)
    std::uint64_t _filesWritten = 0;
    std::uint64_t _failedSaves = 0;
    std::function<void(const std::string&)> _onSaveFailed;
};

}  // namespace engine
