/*
 * Turns a requested room number into a running room in three steps that depend on their order.
 * CheckStartLevel loads the level list in a world that dies with the call and says why a room
 * cannot be played. PrepareScratchFolder rebuilds the folder the run plays in. StartLevel then
 * needs the scene's managers to exist and sends the load event through the event bus. The first
 * two hand their error text to the caller, while the last one logs its own.
 */
#include "app/level_start.hpp"

#include <system_error>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/scene/world.hpp"
#include "game/core/events_manager.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_events.hpp"
#include "game/services/privacy_consent.hpp"

namespace app {

namespace {

constexpr const char* LEVEL_LIST = "templates/managers/game.json";

}  // namespace

std::string CheckStartLevel(int level) {
    engine::World world;
    // Read on its own, the list's manager misses the scene's event bus; that warning is not for here.
    engine::Log::SetStderr(false);
    engine::GameObject* root = engine::Instantiate(world, LEVEL_LIST);
    // Switched back on before the first return, so no return leaves stderr silent.
    engine::Log::SetStderr(true);
    auto* manager = root ? root->GetComponent<Game::Managers::GameManager>() : nullptr;
    if (!manager) return std::string("--level: the level list (") + LEVEL_LIST + ") does not load";
    const int listed = manager->GetLevelsTotal();
    const std::string number = std::to_string(level);
    if (level > listed)
        return "--level " + number + ": no such level; the level list has " + std::to_string(listed) +
               (listed == 1 ? " level" : " levels");
    // Rooms count from 1 and the vector from 0, so room 7 is levels[6]. The level must be at least
    // 1 here, which the option parser ensures for --level.
    const std::string& path = manager->levels[level - 1].path;
    if (path.empty()) return "--level " + number + ": the level list gives no room template for it";
    const auto& assets = world.GetSystem<engine::AssetManager>();
    if (!std::filesystem::is_regular_file(assets.root() / path))
        return "--level " + number + ": its room template " + path + " does not exist";
    return {};
}

bool PrepareScratchFolder(const std::filesystem::path& real, bool copyProgress, std::filesystem::path& scratch,
                          std::string& error) {
    namespace fs = std::filesystem;
    scratch = real / LEVEL_SCRATCH_FOLDER;
    std::error_code ec;
    // Clearing first keeps an earlier run's files out of this one. Each later step runs only while
    // ec is clear, so the message below tells the first failure.
    fs::remove_all(scratch, ec);
    if (!ec) fs::create_directories(scratch, ec);
    const fs::path progress = real / engine::PreferenceStore::FILE_NAME;
    if (!ec && copyProgress && fs::is_regular_file(progress))
        fs::copy_file(progress, scratch / engine::PreferenceStore::FILE_NAME, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "--level: cannot prepare the scratch folder " + scratch.string() + ": " + ec.message();
        return false;
    }
    if (!copyProgress) return true;
    engine::PreferenceStore store;
    // Opened on the scratch folder, so the consent written next lands in the copy and not in the
    // player's own progress.
    store.Open(scratch);
    store.SetInt(Game::UI::Dialogs::PrivacyConsent::PREFERENCES_KEY, 1);
    if (!store.Flush()) {
        error = "--level: cannot write the scratch progress in " + scratch.string();
        return false;
    }
    return true;
}

bool StartLevel(int level) {
    auto* game = Game::Managers::GameManager::Instance();
    auto* bus = Game::Managers::EventsManager::Instance();
    // A missing manager or a number outside the list ends here, before any event is sent.
    if (!game || !bus || level < 1 || level > game->GetLevelsTotal()) {
        engine::Log::Error("--level " + std::to_string(level) + ": the scene has no level flow for it");
        return false;
    }
    Game::LoadLevelEvent load;
    load.level = game->GetLevelData(level);
    // Entries beyond the playable ones keep the id the list gives them (often none).
    load.level.id = level;
    bus->TriggerEvent(load);
    engine::Log::Info("--level " + std::to_string(level) + ": room " + load.level.path);
    return true;
}

}  // namespace app
