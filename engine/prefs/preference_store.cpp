#include "engine/prefs/preference_store.hpp"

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
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// "prefs.json.damaged-20250101-120000", with "-2", "-3"... if one of that second already exists.
fs::path DamagedName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

PreferenceStore::OpenResult PreferenceStore::Open(const fs::path& folder) {
    _file = folder / FILE_NAME;
    _values.clear();
    _dirty = false;
    _keepExistingFile = false;

    RemoveLeftoverTemporaries(_file);

    std::string bytes;
    std::string error;
    switch (ReadWholeFile(_file, bytes, error)) {
        case ReadFileResult::Missing:
            return OpenResult::NoFile;
        case ReadFileResult::Failed:
            Log::Error("prefs: " + error + "; starting with defaults, and the file will not be overwritten");
            _keepExistingFile = true;
            return OpenResult::Unreadable;
        case ReadFileResult::Ok:
            break;
    }

    std::optional<PreferenceMap> values = PreferenceFile::Decode(bytes, error);
    if (!values) return SetAside(error) ? OpenResult::SetAside : OpenResult::Unreadable;
    _values = std::move(*values);
    return OpenResult::Loaded;
}

bool PreferenceStore::SetAside(const std::string& reason) {
    const fs::path aside = DamagedName(_file);
    std::error_code ec;
    fs::rename(_file, aside, ec);
    if (ec) {
        Log::Error("prefs: " + _file.string() + " is damaged (" + reason + ") and cannot be moved to " + aside.string() +
                   ": " + ec.message() + "; starting with defaults, and the file will not be overwritten");
        _keepExistingFile = true;
        return false;
    }
    Log::Warning("prefs: " + _file.string() + " is damaged (" + reason + "); moved it to " + aside.string() +
                 " and starting with defaults");
    return true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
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
    if (!_dirty || _file.empty()) return true;
    try {
        if (_keepExistingFile) {
            Log::Error("prefs: not saving, so as not to overwrite " + _file.string() + ", which could not be read");
            return false;
        }
        std::optional<std::string> bytes = PreferenceFile::Encode(_values);
        if (!bytes) {
            Log::Error("prefs: cannot encode the store (text that is not UTF-8); nothing saved");
            return false;
        }
        // The folder may have been removed while the game ran; bring it back rather than lose the save.
        std::error_code ec;
        fs::create_directories(_file.parent_path(), ec);
        std::string error;
        if (!WriteFileAtomically(_file, *bytes, error)) {
            Log::Error("prefs: cannot save " + _file.string() + ": " + error + "; the previous file is kept");
            return false;
        }
        _dirty = false;
        ++_filesWritten;
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("prefs: cannot save ") + _file.string() + ": " + e.what());
    } catch (...) {
        Log::Error("prefs: cannot save " + _file.string() + ": unknown error");
    }
    return false;
}

}  // namespace engine
