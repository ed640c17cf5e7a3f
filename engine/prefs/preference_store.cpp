/*
 * Loads the store from its file, answers reads and changes from memory, and saves it as a whole.
 * OpenFolder clears the old values and flags, reads and decodes the file, and hands bytes that do
 * not decode to Recover. Setters and deletes touch only the map and mark it dirty; Flush encodes
 * the map, gives the old file its last-good name and then replaces it. The flags set while opening
 * steer Flush: it refuses to write changes when the store is read-only, or when the existing file
 * could not be read or moved aside.
 */
#include "engine/prefs/preference_store.hpp"

#include <unistd.h>

#include <ctime>
#include <exception>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/platform/atomic_file.hpp"
#include "engine/prefs/preference_file.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A four-digit year gives 15 characters, as in 20250101-120000, which fit with the terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// "prefs.json.damaged-20250101-120000", with "-2", "-3"... if one of that second already exists.
fs::path DamagedName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    fs::path candidate = base;
    std::error_code ec;
    // symlink_status does not follow links, so a link that points nowhere also counts as a taken
    // name; a rename onto it would replace it.
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Where the bytes live: the file itself, or the file a link in its place points to (saving through
// the link keeps it a link).
fs::path Resolved(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
    fs::path target = fs::weakly_canonical(file, ec);
    return ec || target.empty() ? file : target;
}

// Callers pass the resolved target, so the copy sits beside the real file and not beside a link to
// it. That matters because a hard link cannot cross file systems.
fs::path LastGoodOf(const fs::path& file) { return file.string() + PreferenceStore::LAST_GOOD_SUFFIX; }

}  // namespace

PreferenceStore::OpenResult PreferenceStore::Open(const fs::path& folder) { return OpenFolder(folder, false); }

PreferenceStore::OpenResult PreferenceStore::OpenReadOnly(const fs::path& folder) { return OpenFolder(folder, true); }

PreferenceStore::OpenResult PreferenceStore::OpenFolder(const fs::path& folder, bool readOnly) {
    _file = folder / FILE_NAME;
    _values.clear();
    _dirty = false;
    _keepExistingFile = false;
    _readOnly = readOnly;
    _fileIsGood = false;

    const fs::path target = Resolved(_file);
    if (!readOnly) {
        RemoveLeftoverTemporaries(target);
        std::error_code ec;
        // The name KeepLastGoodCopy links to before its rename; it can remain when the process
        // died between the two steps.
        fs::remove(LastGoodOf(target).string() + ".tmp", ec);
    }

    std::string bytes;
    std::string error;
    switch (ReadWholeFile(target, bytes, error, MAX_FILE_BYTES)) {
        case ReadFileResult::Missing:
            // The store is empty and not dirty, so no file appears until a value is set and
            // flushed.
            return OpenResult::NoFile;
        case ReadFileResult::Failed:
            Log::Error("prefs: " + (target == _file ? std::string() : _file.string() + ": ") + error +
                       "; starting with defaults, and the file will not be overwritten");
            // Makes Flush refuse, since a save would replace contents this store never saw.
            _keepExistingFile = true;
            return OpenResult::Unreadable;
        case ReadFileResult::Ok:
            break;
    }

    std::optional<PreferenceMap> values = PreferenceFile::Decode(bytes, error);
    if (values) {
        _values = std::move(*values);
        _fileIsGood = true;
        return OpenResult::Loaded;
    }
    return Recover(target, bytes, error);
}

// A damaged file: the last good copy, with whatever the damaged file still says over it (it is the
// newer of the two); the damaged file is renamed aside, unless the store only reads.
PreferenceStore::OpenResult PreferenceStore::Recover(const fs::path& target, const std::string& bytes,
                                                     const std::string& reason) {
    // Order matters: the copy goes in first and the salvaged entries are assigned over it. A copy
    // with coins=100 and level=3 and a damaged file that still yields coins=120 give coins=120 and
    // level=3. A missing or undecodable copy just leaves the salvaged entries.
    PreferenceMap recovered;
    std::string copyBytes, copyError;
    size_t fromCopy = 0;
    if (ReadWholeFile(LastGoodOf(target), copyBytes, copyError, MAX_FILE_BYTES) == ReadFileResult::Ok) {
        if (std::optional<PreferenceMap> copy = PreferenceFile::Decode(copyBytes, copyError)) {
            recovered = std::move(*copy);
            fromCopy = recovered.size();
        }
    }
    const PreferenceMap salvaged = PreferenceFile::Salvage(bytes);
    for (const auto& [key, value] : salvaged) recovered.insert_or_assign(key, value);
    std::string kept = "kept " + std::to_string(salvaged.size()) + " readable entries";
    if (fromCopy > 0) kept += " over the " + std::to_string(fromCopy) + " of " + LastGoodOf(target).filename().string();

    // Stored before SetAside runs, because SetAside looks at _values to word its message.
    _values = std::move(recovered);
    if (_readOnly) {
        Log::Warning("prefs: " + target.string() + " is damaged (" + reason + "); " + kept + ", and left the file as it is");
        return _values.empty() ? OpenResult::Unreadable : OpenResult::Recovered;
    }
    if (!SetAside(target, reason, kept)) return OpenResult::Unreadable;
    // The file has just been renamed away, so recovered values exist only in memory until the next
    // Flush writes them. An empty store has nothing to write.
    _dirty = !_values.empty();
    return _values.empty() ? OpenResult::SetAside : OpenResult::Recovered;
}

bool PreferenceStore::SetAside(const fs::path& target, const std::string& reason, const std::string& kept) {
    const fs::path aside = DamagedName(target);
    std::error_code ec;
    fs::rename(target, aside, ec);
    if (ec) {
        Log::Error("prefs: " + target.string() + " is damaged (" + reason + ") and cannot be moved to " + aside.string() +
                   ": " + ec.message() + "; " + kept + " in memory, and the file will not be overwritten");
        // The recovered values stay readable in memory, but Flush will not write changes over the
        // file that could not be moved.
        _keepExistingFile = true;
        return false;
    }
    Log::Warning("prefs: " + target.string() + " is damaged (" + reason + "); moved it to " + aside.string() + " and " +
                 (_values.empty() ? std::string("starting with defaults") : kept));
    return true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // get_if gives null when the key holds a string, so the default is returned; text is not
    // converted, and "5" does not read as 5.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it != _values.end())
        if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    return std::string(defaultValue);
}

bool PreferenceStore::SetInt(std::string_view key, int value) { return Set(key, value); }

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value)) {
        Log::Error("prefs: the value for key \"" + std::string(IsValidUtf8(key) ? key : "?") +
                   "\" is not UTF-8 text; it was not stored");
        return false;
    }
    return Set(key, std::string(value));
}

bool PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (!IsValidUtf8(key)) {
        Log::Error("prefs: a key that is not UTF-8 text was refused (" + std::to_string(key.size()) + " bytes)");
        return false;
    }
    // Variants compare by type as well as content, so setting 1 over "1" is a change. Setting an
    // equal value leaves the store clean and spares a write.
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
        _dirty = true;
    } else if (it->second != value) {
        it->second = std::move(value);
        _dirty = true;
    }
    return true;
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // A missing key leaves the dirty flag alone, so deleting nothing causes no write.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

std::vector<PreferenceEntry> PreferenceStore::Entries() const {
    std::vector<PreferenceEntry> out;
    out.reserve(_values.size());
    for (const auto& [key, value] : _values) out.push_back({key, value});
    return out;
}

bool PreferenceStore::Flush() {
    // Tested before the refusals below, so an unchanged store reports success even when it is
    // read-only.
    if (!_dirty || _file.empty()) return true;
    try {
        if (_readOnly) {
            Log::Error("prefs: not saving: " + _file.string() + " was opened only to be read");
            return false;
        }
        if (_keepExistingFile) {
            Log::Error("prefs: not saving, so as not to overwrite " + _file.string() + ", which could not be read");
            ReportSaveFailure("the file could not be read");
            return false;
        }
        std::optional<std::string> bytes = PreferenceFile::Encode(_values);
        if (!bytes) {
            Log::Error("prefs: cannot encode the store (text that is not UTF-8); nothing saved");
            return false;
        }
        // Resolved again at each save, so a link changed since Open is followed to its present
        // target.
        const fs::path target = Resolved(_file);
        // The folder may have been removed while the game ran; bring it back rather than lose the save.
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        // Has to run before the write, while the old contents still have the file's name. It is
        // skipped when this store has neither read nor written a good file there, so that an
        // earlier last-good copy is not replaced.
        if (_fileIsGood) KeepLastGoodCopy(target);
        std::string error;
        if (!WriteFileAtomically(target, *bytes, error)) {
            Log::Error("prefs: cannot save " + target.string() + ": " + error + "; the previous file is kept");
            ReportSaveFailure(error);
            return false;
        }
        // Cleared only after the write succeeded; a failed save leaves the store dirty, and a
        // later Flush tries again.
        _dirty = false;
        _fileIsGood = true;
        ++_filesWritten;
        return true;
    } catch (const std::exception& e) {
        // Caught here because the destructors of Preferences and PreferenceBatch call Flush, and
        // an exception escaping a destructor ends the program.
        Log::Error(std::string("prefs: cannot save ") + _file.string() + ": " + e.what());
        ReportSaveFailure(e.what());
    } catch (...) {
        Log::Error("prefs: cannot save " + _file.string() + ": unknown error");
        ReportSaveFailure("unknown error");
    }
    return false;
}

// The file about to be replaced gets a second name, so that the state before this save survives
// whatever later happens to the file. A hard link: no bytes are copied. Where links are not
// possible, there is simply no copy.
void PreferenceStore::KeepLastGoodCopy(const fs::path& target) {
    const std::string copy = LastGoodOf(target).string();
    const std::string linking = copy + ".tmp";
    ::unlink(linking.c_str());
    // link fails when the new name exists, which is why a leftover is unlinked first. Linking to a
    // temporary name and renaming it keeps the older copy in place until the new one takes over in
    // one step; if linking fails, the older copy stays.
    if (::link(target.c_str(), linking.c_str()) != 0) return;
    if (::rename(linking.c_str(), copy.c_str()) != 0) ::unlink(linking.c_str());
}

void PreferenceStore::ReportSaveFailure(const std::string& error) {
    // Counted before the handler runs, so the handler already sees the new total. The handler may
    // be unset, and calling an empty std::function would throw.
    ++_failedSaves;
    if (_onSaveFailed) _onSaveFailed(error);
}

}  // namespace engine
