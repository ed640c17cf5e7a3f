#include "game/audio/sound_state_store.hpp"

#include "engine/prefs/preferences.hpp"

namespace Game::Managers {

namespace {
constexpr const char* SOUND_STATE_KEY = "Game.SoundsEnabled";
}

AudioState LoadSoundState(engine::World& world) {
    const auto& prefs = world.GetSystem<engine::Preferences>();
    return static_cast<AudioState>(prefs.GetInt(SOUND_STATE_KEY, static_cast<int>(AudioState::Playing)));
}

void SaveSoundState(engine::World& world, AudioState state) {
    auto& prefs = world.GetSystem<engine::Preferences>();
    prefs.SetInt(SOUND_STATE_KEY, static_cast<int>(state));
    prefs.Flush();
}

}  // namespace Game::Managers
