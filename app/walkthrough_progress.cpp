/*
 * Fills an empty preference store with the saved state of a player part-way through the levels,
 * and separately counts the playable levels by instantiating the manager template in a temporary
 * world. The two functions share no state, and both tell the caller of failure through their
 * return value.
 */
#include "app/walkthrough_progress.hpp"

#include "engine/assets/instantiate.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_data.hpp"
#include "game/services/privacy_consent.hpp"

namespace app {

bool WriteWalkProgress(engine::PreferenceStore& store, int completed, std::string& error) {
    using Game::Data::LevelData;
    const std::string header = "progress completed " + std::to_string(completed);
    if (store.size() > 0) {
        error = header + " needs a fresh data folder, but " + store.filePath().string() +
                " already holds saved progress (use an empty --data-dir)";
        return false;
    }
    for (int id = 1; id <= completed; ++id) store.SetInt(LevelData::StateKey(id), static_cast<int>(LevelData::State::Completed));
    // With `completed` 5 the loop marks levels 1 to 5 and this line opens level 6. With 0 the loop
    // does nothing and level 1 is opened.
    store.SetInt(LevelData::StateKey(completed + 1), static_cast<int>(LevelData::State::Opened));
    store.SetInt(Game::UI::Dialogs::PrivacyConsent::PREFERENCES_KEY, 1);
    if (!store.Flush()) {
        error = header + ": the saved progress could not be written to " + store.filePath().string();
        return false;
    }
    return true;
}

int ShippedPlayableLevels() {
    // Under an inactive holder: the manager reads no saved data and looks for no other manager.
    engine::World world;
    engine::GameObject& holder = world.CreateObject("LevelList");
    holder.SetActive(false);
    engine::GameObject* root = engine::Instantiate(world, "templates/managers/game.json", &holder.transform());
    auto* manager = root ? root->GetComponent<Game::Managers::GameManager>() : nullptr;
    // Covers both a template that gave no root object and a root without the manager component.
    if (!manager) return -1;
    return Game::Managers::GameManager::PlayableLevels(manager->maxLevelId, manager->GetLevelsTotal());
}

}  // namespace app
