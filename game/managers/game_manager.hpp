// The level flow manager: owns the door levels' saved records and the player's preferences.
//
// This is its foundation: the singleton, loading the records on creation, and saving. Choosing,
// loading, completing and skipping levels are built on top of it.
//
// Singleton: Instance() is the registered manager while it exists, else the first one found in the
// active world. The first manager created registers itself; a second one never replaces it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/manager_singleton.hpp"
#include "game/progression/level_data.hpp"
#include "game/progression/preferences_data.hpp"

namespace engine {
class Preferences;
}

namespace Game::Managers {

class GameManager : public engine::Component, public ManagerSingleton<GameManager> {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Configured in the template: the number of playable levels, and one record per level (entry i
    // is level i + 1; each entry's path configured).
    int maxLevelId = 0;
    std::vector<Data::LevelData> levels;

    Data::PreferencesData& GetPreferencesData() { return _preferences; }
    // Writes the preferences (without flushing: for changes that may wait for the next flush).
    void SavePreferences();
    // Writes the preferences and flushes the store to storage.
    void ApplyDataChanges();

    // The store the records live in: the world's preference store.
    engine::Preferences& preferenceStore() const;

    void Awake() override;

private:
    void LoadData();

    Data::PreferencesData _preferences;
};

}  // namespace Game::Managers
