#include "game/managers/game_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/scene/world.hpp"
#include "game/progression/device_language.hpp"

namespace Game::Managers {

GameManager* GameManager::Instance() {
    if (GameManager* live = _instance.Get()) return live;
    engine::World* world = engine::World::Active();
    GameManager* found = world ? world->FindObjectOfType<GameManager>(true) : nullptr;
    _instance = found;
    return found;
}

void GameManager::Awake() {
    if (!_instance) _instance = this;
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
