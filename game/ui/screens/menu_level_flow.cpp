/*
 * Answers the menu's questions about level progress and starts levels, keeping no state of its
 * own. Every call goes to GameManager afresh, and the level pointers taken from its list are valid
 * only while that list is not resized.
 */
#include "game/ui/screens/menu_level_flow.hpp"

#include "game/core/events_manager.hpp"
#include "game/managers/game_manager.hpp"

namespace Game::UI {

using Data::LevelData;
using Managers::GameManager;

const LevelData* MenuLevelFlow::GetLevelToPlay() {
    GameManager* game = GameManager::Instance();
    if (!game) return nullptr;
    if (const LevelData* level = game->GetLevelToPlay()) return level;
    // Nothing locked: the last level is still to play until it is solved.
    const int count = GetPlayableLevelsCount();
    // With maxLevelId 8 and 10 levels the count is 8, so levels[7] is examined; a count of 0 must
    // not reach the index.
    if (count > 0 && game->levels[count - 1].state != LevelData::State::Completed) return &game->levels[count - 1];
    return nullptr;
}

int MenuLevelFlow::GetLevelsTotal() {
    GameManager* game = GameManager::Instance();
    return game ? game->GetLevelsTotal() : 0;
}

int MenuLevelFlow::GetCompletedLevelsCount() {
    GameManager* game = GameManager::Instance();
    return game ? game->GetCompletedLevelsCount() : 0;
}

int MenuLevelFlow::GetPlayableLevelsCount() {
    GameManager* game = GameManager::Instance();
    if (!game) return 0;
    // The smaller of maxLevelId and the list size, never below 0, so count - 1 is a valid index
    // whenever count is positive.
    const int count = game->maxLevelId < static_cast<int>(game->levels.size()) ? game->maxLevelId
                                                                                : static_cast<int>(game->levels.size());
    return count < 0 ? 0 : count;
}

LevelData* MenuLevelFlow::GetLevel(int index) {
    GameManager* game = GameManager::Instance();
    if (!game || index < 0 || index >= static_cast<int>(game->levels.size())) return nullptr;
    return &game->levels[index];
}

void MenuLevelFlow::ContinuePlaying() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    const LevelData* level = GetLevelToPlay();
    // Compares addresses: they differ only when GetLevelToPlay fell back to the last level because
    // the manager had none to offer.
    if (level && level != game->GetLevelToPlay()) {
        // The last level, reached but not solved: the flow would show LastLevel.
        LoadLevelEvent event;
        event.level = *level;
        game->OnLoadLevel(event);
        return;
    }
    game->ContinuePlaying();
}

const LevelData* MenuLevelFlow::GetCurrentLevel() {
    GameManager* game = GameManager::Instance();
    const LevelController* room = game ? game->GetCurrentLevelController() : nullptr;
    return room ? &room->GetLevelData() : nullptr;
}

void MenuLevelFlow::LoadLevel(const LevelData& level) {
    Managers::EventsManager* events = Managers::EventsManager::Instance();
    // Without an events manager the request is dropped; this path goes through the bus, whereas
    // ContinuePlaying calls the manager directly.
    if (!events) return;
    LoadLevelEvent event;
    event.level = level;
    event.skip = false;
    events->TriggerEvent(event);
}

}  // namespace Game::UI
