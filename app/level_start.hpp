// `--level N`: a run that starts straight in room N. The level list decides which rooms exist; the
// run plays on a scratch copy of the saved progress, so trying a room never changes what the
// player has reached.
//
//   std::string error = CheckStartLevel(7);            // before any world exists
//   PrepareScratchFolder(folder, true, scratch, error); // then play with `scratch` as data folder
//   Game::BootScene(world, boot);
//   StartLevel(world, 7);                              // the room loads behind the gates
#pragma once

#include <filesystem>
#include <string>

namespace app {

// Where the scratch copy lives, inside the real data folder (its log and analytics go there too).
inline constexpr const char* LEVEL_SCRATCH_FOLDER = "level-scratch";

// Empty when room `level` is in the shipped level list with a room template; else the one-line
// reason. Makes a world of its own: call it while no other world exists.
std::string CheckStartLevel(int level);

// Empties `real`/level-scratch/ and, when `copyProgress`, copies the saved progress into it, where
// the privacy policy then counts as accepted, so no consent dialog stands before the room. Without
// `copyProgress` the folder stays empty for a walkthrough's own progress. `scratch` is the folder
// to play in.
bool PrepareScratchFolder(const std::filesystem::path& real, bool copyProgress, std::filesystem::path& scratch,
                          std::string& error);

// Right after the scene has booted: asks the level flow for room `level` as its level button
// would. False when the scene has no level flow manager or the level is not in its list.
bool StartLevel(int level);

}  // namespace app
