#include "game/ui/screens/menu_level_flow.hpp"

#include "engine/scene/object.hpp"
#include "game/core/events_manager.hpp"
#include "game/managers/game_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI {

using Data::LevelData;
using Managers::GameManager;

namespace {

// The room now loaded, by level id, for the manager that loaded it.
struct MenuCurrentLevel {
    engine::Weak<GameManager> manager;
    int levelId = 0;
};
MenuCurrentLevel& MenuCurrent() {
    static MenuCurrentLevel current;
    return current;
}

int MenuPlayableCount(const GameManager& game) {
    int count = game.maxLevelId;
    if (count > static_cast<int>(game.levels.size())) count = static_cast<int>(game.levels.size());
    return count < 0 ? 0 : count;
}

}  // namespace

LevelData* MenuLevelFlow::GetLevelToPlay() {
    GameManager* game = GameManager::Instance();
    if (!game) return nullptr;
    const int count = MenuPlayableCount(*game);
    for (int i = 0; i < count; ++i)
        if (game->levels[i].state == LevelData::State::Closed) return i > 0 ? &game->levels[i - 1] : nullptr;
    // Nothing locked: the last level is still to play until it is solved.
    if (count > 0 && game->levels[count - 1].state != LevelData::State::Completed) return &game->levels[count - 1];
    return nullptr;
}

int MenuLevelFlow::GetLevelsTotal() {
    GameManager* game = GameManager::Instance();
    return game ? static_cast<int>(game->levels.size()) : 0;
}

int MenuLevelFlow::GetCompletedLevelsCount() {
    GameManager* game = GameManager::Instance();
    if (!game) return 0;
    int count = 0;
    for (const LevelData& level : game->levels)
        if (level.state == LevelData::State::Completed) ++count;
    return count;
}

int MenuLevelFlow::GetPlayableLevelsCount() {
    GameManager* game = GameManager::Instance();
    return game ? MenuPlayableCount(*game) : 0;
}

LevelData* MenuLevelFlow::GetLevel(int index) {
    GameManager* game = GameManager::Instance();
    if (!game || index < 0 || index >= static_cast<int>(game->levels.size())) return nullptr;
    return &game->levels[index];
}

void MenuLevelFlow::ContinuePlaying() {
    if (LevelData* level = GetLevelToPlay()) {
        LoadLevel(*level);
        return;
    }
    if (Managers::UIManager* ui = Managers::UIManager::Instance()) ui->ShowDialog(Dialogs::UIDialog::Type::LastLevel);
}

const LevelData* MenuLevelFlow::GetCurrentLevel() {
    const MenuCurrentLevel& current = MenuCurrent();
    GameManager* game = GameManager::Instance();
    if (!game || current.manager.Get() != game || current.levelId <= 0) return nullptr;
    return GetLevel(current.levelId - 1);
}

void MenuLevelFlow::SetCurrentLevelId(int levelId) {
    MenuCurrent().manager = GameManager::Instance();
    MenuCurrent().levelId = levelId;
}

void MenuLevelFlow::LoadLevel(LevelData& level) {
    Managers::EventsManager* events = Managers::EventsManager::Instance();
    if (!events) return;
    LoadLevelEvent event;
    event.level = &level;
    event.skip = false;
    events->TriggerEvent(event);
}

}  // namespace Game::UI
