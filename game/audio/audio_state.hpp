// The global sound switch and the vibration switch, as saved in the preferences: 0 plays, 1 is muted.
// AudioManager names it AudioManager::State (using State = AudioState).
#pragma once

namespace Game::Managers {

enum class AudioState : int {
    Playing = 0,
    Muted = 1,
};

}  // namespace Game::Managers
