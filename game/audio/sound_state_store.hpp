// Where the global sound switch lives between runs: the level flow manager's preferences record
// (saved under "Game.SoundsEnabled": 0 plays, 1 is muted; absent reads as playing). A world
// without a GameManager (tools, tests) reads and writes the key directly.
#pragma once

#include "engine/scene/world.hpp"
#include "game/audio/audio_state.hpp"

namespace Game::Managers {

// The saved switch. A stored value other than 0 or 1 is returned as read (and counts as not playing).
AudioState LoadSoundState(engine::World& world);
// Saves the switch and writes the preferences to storage at once. A failed write is logged by the
// store; the value stays in memory and goes out with the next flush.
void SaveSoundState(engine::World& world, AudioState state);

}  // namespace Game::Managers
