// The preference store of a run, as a world system: World::GetSystem<Preferences>().
//
// The app opens it on the data folder at start and flushes it on quit and whenever the window loses
// focus; it also flushes when the world goes away, so pending values are not lost on an early return.
// Until Open it is a store in memory only (handy in tests that never touch the disk).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class Preferences : public System {
public:
    explicit Preferences(World&) {}
    ~Preferences() override;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Flushes the store that was open, then loads the one in `folder`.
    PreferenceStore::OpenResult Open(const std::filesystem::path& folder);
    // Writes the store now, or, inside a PreferenceBatch, once the outermost batch ends.
    bool Flush();

    int GetInt(std::string_view key, int defaultValue = 0) const { return _store.GetInt(key, defaultValue); }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const {
        return _store.GetString(key, defaultValue);
    }
    bool SetInt(std::string_view key, int value) { return _store.SetInt(key, value); }
    bool SetString(std::string_view key, std::string_view value) { return _store.SetString(key, value); }
    bool HasKey(std::string_view key) const { return _store.HasKey(key); }
    void DeleteKey(std::string_view key) { _store.DeleteKey(key); }
    void DeleteAll() { _store.DeleteAll(); }

    PreferenceStore& store() { return _store; }
    const PreferenceStore& store() const { return _store; }

private:
    friend class PreferenceBatch;
    PreferenceStore _store;
    int _batchDepth = 0;
    bool _flushWaiting = false;
};

// Changes that belong together reach the file in one write: flushes asked for while a batch is
// alive wait, and the outermost batch's end does one flush if any was asked for. A kill can then
// never leave half of them saved.
//
//     { PreferenceBatch together(prefs); level.Complete(prefs); next.Open(prefs); }
class PreferenceBatch {
public:
    explicit PreferenceBatch(Preferences& preferences) : _preferences(preferences) { ++_preferences._batchDepth; }
    ~PreferenceBatch();
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

private:
    Preferences& _preferences;
};

}  // namespace engine
