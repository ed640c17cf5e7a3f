#include "game/managers/game_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/progression/device_language.hpp"

namespace Game::Data {

// The level list's entries as templates write them: "path" per level; "id" and "state" only matter
// for entries beyond maxLevelId, which keep what is configured.
ROOMLOCK_REGISTER_ENUM(LevelData::State, [](auto& e) {
    e.Value("Closed", LevelData::State::Closed);
    e.Value("Opened", LevelData::State::Opened);
    e.Value("Completed", LevelData::State::Completed);
});
ROOMLOCK_REGISTER_RECORD(LevelData, [](auto& r) {
    r.Field("id", &LevelData::id);
    r.Field("path", &LevelData::path);
    r.Field("state", &LevelData::state);
});

}  // namespace Game::Data

namespace Game::Managers {

ROOMLOCK_REGISTER_COMPONENT(GameManager, [](auto& t) {
    t.Field("maxLevelId", &GameManager::maxLevelId);
    t.Field("levels", &GameManager::levels);
});

void GameManager::Awake() {
    RegisterInstance(this);
    LoadData();
}

engine::Preferences& GameManager::preferenceStore() const { return world().GetSystem<engine::Preferences>(); }

void GameManager::LoadData() {
    engine::Preferences& store = preferenceStore();
    if (static_cast<int>(levels.size()) < maxLevelId) {
        engine::Log::Error("Max level id can't be more than levels count");
        maxLevelId = static_cast<int>(levels.size());
    }
    // Entries beyond maxLevelId keep their configured id and state and are never loaded.
    for (int i = 0; i < maxLevelId; ++i) {
        levels[i].id = i + 1;
        levels[i].Load(store);
    }
    const DeviceLanguage* device = world().FindSystem<DeviceLanguage>();
    _preferences = Data::PreferencesData();
    _preferences.Load(store, device ? device->language : engine::SystemLanguage::Unknown);
}

void GameManager::SavePreferences() { _preferences.Save(preferenceStore()); }

void GameManager::ApplyDataChanges() {
    engine::Preferences& store = preferenceStore();
    _preferences.Save(store);
    store.Flush();
}

}  // namespace Game::Managers
