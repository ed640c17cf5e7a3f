/*
 * Flushes pending preferences before the store is destroyed or opened on another folder.
 */
#include "engine/prefs/preferences.hpp"

namespace engine {

Preferences::~Preferences() { _store.Flush(); }

PreferenceStore::OpenResult Preferences::Open(const std::filesystem::path& folder) {
    _store.Flush();
    return _store.Open(folder);
}

}  // namespace engine
