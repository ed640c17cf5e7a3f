/*
 * Adds batching over the store: a flush asked for inside a batch only sets a flag, which the
 * outermost batch's destructor turns into one write.
 */
#include "engine/prefs/preferences.hpp"

namespace engine {

Preferences::~Preferences() { _store.Flush(); }

bool Preferences::Flush() {
    if (_batchDepth > 0) {
        _flushWaiting = true;
        return true;
    }
    return _store.Flush();
}

PreferenceBatch::~PreferenceBatch() {
    if (--_preferences._batchDepth > 0 || !_preferences._flushWaiting) return;
    _preferences._flushWaiting = false;
    _preferences._store.Flush();
}

PreferenceStore::OpenResult Preferences::Open(const std::filesystem::path& folder) {
    // Goes straight to the store, since a batched Flush would wait while Open discards the unsaved
    // values.
    _store.Flush();
    return _store.Open(folder);
}

}  // namespace engine
