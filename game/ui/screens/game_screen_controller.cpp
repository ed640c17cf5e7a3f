/*
 * Switches between two groups of cells each time OnShown is called, so exactly one of those
 * present is activated.
 */
#include "game/ui/screens/game_screen_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "game/hidden_objects/hog_controller.hpp"
#include "game/managers/game_manager.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::UI::Screens {

void GameScreenController::OnShown() {
    Managers::GameManager* game = Managers::GameManager::Instance();
    LevelController* level = game ? game->GetCurrentLevelController() : nullptr;
    // With no game manager or no level loaded, search is false and the default cells are shown.
    // Only the level's own object is examined, not its children.
    const bool search = level && level->gameObject().GetComponent<HOG::HOGController>() != nullptr;
    if (engine::GameObject* cells = hogCells.Get()) cells->SetActive(search);
    if (engine::GameObject* cells = defaultCells.Get()) cells->SetActive(!search);
}

ROOMLOCK_REGISTER_COMPONENT(GameScreenController, [](auto& t) {
    t.Field("defaultCells", &GameScreenController::defaultCells);
    t.Field("hogCells", &GameScreenController::hogCells);
    t.Method("OnShown", &GameScreenController::OnShown);
});

}  // namespace Game::UI::Screens
