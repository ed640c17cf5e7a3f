#include "game/audio/sound_state_store.hpp"

#include "engine/prefs/preferences.hpp"
#include "game/managers/game_manager.hpp"

namespace Game::Managers {

namespace {
// The same key PreferencesData uses; only for a world without a GameManager (tools, tests).
constexpr const char* SOUND_STATE_KEY = "Game.SoundsEnabled";
}  // namespace

AudioState LoadSoundState(engine::World& world) {
    if (GameManager* game = GameManager::Instance()) return game->GetPreferencesData().soundState;
    const auto& prefs = world.GetSystem<engine::Preferences>();
    return static_cast<AudioState>(prefs.GetInt(SOUND_STATE_KEY, static_cast<int>(AudioState::Playing)));
}

void SaveSoundState(engine::World& world, AudioState state) {
    if (GameManager* game = GameManager::Instance()) {
        game->GetPreferencesData().soundState = state;
        game->ApplyDataChanges();  // saved and flushed at once
        return;
    }
    auto& prefs = world.GetSystem<engine::Preferences>();
    prefs.SetInt(SOUND_STATE_KEY, static_cast<int>(state));
    prefs.Flush();
}

}  // namespace Game::Managers
