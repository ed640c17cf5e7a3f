// What every room's own code does the same way: play a named sound (nothing when the sound manager
// is missing or does not know the name), show a tutorial state, and open the room's door: "OpenDoors"
// first, then GameManager::CompleteLevel with the optional callback that runs once the doors are open.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Game::Levels {

void PlayLevelSound(std::string_view name);
void ShowLevelTutorial(const std::string& state);
// Plays "OpenDoors" and completes the level; logs an error when no level flow is there.
void OpenLevelDoor(std::function<void()> callback = nullptr);

}  // namespace Game::Levels
