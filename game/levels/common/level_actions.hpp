// What every room's own code does the same way: play a named sound (nothing when the sound manager
// is missing or does not know the name), show and hide tutorial steps, and open the room's door:
// "OpenDoors" first, then GameManager::CompleteLevel with the optional callback that runs once the
// doors are open.
//
// A tutorial step stays on screen until its continue button is tapped (or its room goes); a player
// who simply does what it says would otherwise see the next step drawn over the old one. So a new
// step first puts away the one shown before it, and a room puts its step away once it is done.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Game::Levels {

void PlayLevelSound(std::string_view name);
void ShowLevelTutorial(const std::string& state);
// How many steps ShowLevelTutorial has shown in this run: the step shown last is the latest one.
unsigned LevelTutorialShowCount();
// Fades out the step shown last (nothing when none is shown).
void HideLevelTutorial();
// Plays "OpenDoors" and completes the level; logs an error when no level flow is there.
void OpenLevelDoor(std::function<void()> callback = nullptr);

}  // namespace Game::Levels
