// What the menu, the level list and the level labels ask of the level flow (GameManager), in one
// place: which level Continue plays, the progress counts, the level of the room now loaded, and
// loading a chosen level.
//
//   GetLevelToPlay()        the level before the first Closed one among the playable levels; with
//                           none Closed, the last playable level until it is Completed, then none
//   GetLevelsTotal()        every configured level (not only the playable ones)
//   GetCompletedLevelsCount()  configured levels that are Completed
//   GetPlayableLevelsCount()   GameManager::maxLevelId
//   GetLevel(index)         the record of level index + 1 in GameManager's list; none past its end
//   ContinuePlaying()       loads GetLevelToPlay(), or shows the LastLevel dialog when there is none
//   GetCurrentLevel()       the record of the room now loaded; none in the menu and between levels
//                           (SetCurrentLevelId names it)
//   LoadLevel(level)        triggers LoadLevelEvent with the record, without skip
//
// Everything reads as empty (none, 0) without a GameManager.
#pragma once

#include "game/core/i_event.hpp"
#include "game/progression/level_data.hpp"

namespace engine {
class World;
}

namespace Game::UI {

// Asks the level flow to load a level (the level list's buttons send it). Only the level flow
// listens; it closes the gates, hides the open dialog at once and loads the room.
class MenuLoadLevelEvent : public IEvent {
public:
    Data::LevelData* level = nullptr;
    bool skip = false;
};

class MenuLevelFlow {
public:
    using LoadLevelEvent = MenuLoadLevelEvent;

    MenuLevelFlow() = delete;

    static Data::LevelData* GetLevelToPlay();
    static int GetLevelsTotal();
    static int GetCompletedLevelsCount();
    static int GetPlayableLevelsCount();
    static Data::LevelData* GetLevel(int index);
    static void ContinuePlaying();
    static const Data::LevelData* GetCurrentLevel();
    // The level flow names the level of the room it has just placed (0: no room loaded). The name
    // holds for the GameManager now registered only.
    static void SetCurrentLevelId(int levelId);
    static void LoadLevel(Data::LevelData& level);
};

}  // namespace Game::UI
