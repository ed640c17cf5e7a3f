// The saved progress a room's walkthrough starts from (`progress completed N`): levels 1..N
// completed, level N + 1 opened and the privacy policy accepted, so the game boots to the menu
// with no consent dialog. Everything else stays as on a fresh install.
//
//   engine::PreferenceStore store;
//   store.Open(dataFolder);
//   if (!WriteWalkProgress(store, 5, error)) ...   // Level001..005.State = 2, Level006.State = 1
#pragma once

#include <string>

namespace engine {
class PreferenceStore;
}

namespace app {

// Writes the progress into `store` and flushes it. The store must be empty: written over a player's
// own progress it would replace what they reached, so a store holding anything is refused with
// `error` and left untouched.
bool WriteWalkProgress(engine::PreferenceStore& store, int completed, std::string& error);

// The number of playable levels the shipped level list gives (`progress completed before last`),
// read from the level flow manager's template in a world of its own; -1 when it does not load.
// Call it while no other world exists: the first world made is the active one.
int ShippedPlayableLevels();

}  // namespace app
