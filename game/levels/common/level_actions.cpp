/*
 * Free functions that rooms call for sounds, tutorials and the exit door, each passing the request
 * to a manager singleton. A missing manager makes the call do nothing more, apart from the error
 * logged for the door.
 */
#include "game/levels/common/level_actions.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/managers/game_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::Levels {

void PlayLevelSound(std::string_view name) {
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->PlaySound(name);
}

namespace {

unsigned g_tutorialShowCount = 0;

}  // namespace

unsigned LevelTutorialShowCount() { return g_tutorialShowCount; }

void ShowLevelTutorial(const std::string& state) {
    // Counts requests, so it rises even when there is no interface to show them.
    ++g_tutorialShowCount;
    Managers::UIManager* ui = Managers::UIManager::Instance();
    if (!ui) return;
    // The state still open is completed before the new one is shown.
    ui->CompleteTutorialState();
    ui->ShowTutorial(state);
}

void HideLevelTutorial() {
    if (Managers::UIManager* ui = Managers::UIManager::Instance()) ui->CompleteTutorialState();
}

void OpenLevelDoor(std::function<void()> callback) {
    PlayLevelSound("OpenDoors");
    Managers::GameManager* game = Managers::GameManager::Instance();
    if (!game) {
        engine::Log::Error("A room was solved without a level flow: its door stays closed");
        // The callback is dropped here without being called.
        return;
    }
    game->CompleteLevel(std::move(callback));
}

}  // namespace Game::Levels
