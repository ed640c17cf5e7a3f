// What the menu, the level list and the level labels ask of the level flow (GameManager), in one
// place: which level Continue plays, the progress counts, the level of the room now loaded, and
// loading a chosen level.
//
//   GetLevelToPlay()           GameManager::GetLevelToPlay(): the level before the first Closed one
//                              among the playable levels; and, with none Closed, the last playable
//                              level until it is Completed (the flow alone would call the game done
//                              as soon as the last level is Opened)
//   GetLevelsTotal()           every configured level (not only the playable ones)
//   GetCompletedLevelsCount()  configured levels that are Completed
//   GetPlayableLevelsCount()   GameManager::maxLevelId
//   GetLevel(index)            the record of level index + 1 in GameManager's list; none past its end
//   ContinuePlaying()          loads GetLevelToPlay(), or shows the LastLevel dialog when there is none
//   GetCurrentLevel()          the record of the room now loaded; none in the menu and between levels
//   LoadLevel(level)           triggers LoadLevelEvent with the record, without skip
//
// Everything reads as empty (none, 0) without a GameManager.
#pragma once

#include "game/progression/level_data.hpp"
#include "game/progression/level_events.hpp"

namespace Game::UI {

class MenuLevelFlow {
public:
    using LoadLevelEvent = Game::LoadLevelEvent;

    MenuLevelFlow() = delete;

    static const Data::LevelData* GetLevelToPlay();
    static int GetLevelsTotal();
    static int GetCompletedLevelsCount();
    static int GetPlayableLevelsCount();
    static Data::LevelData* GetLevel(int index);
    static void ContinuePlaying();
    static const Data::LevelData* GetCurrentLevel();
    static void LoadLevel(const Data::LevelData& level);
};

}  // namespace Game::UI
