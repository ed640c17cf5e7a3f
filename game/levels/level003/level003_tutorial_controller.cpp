/*
 * Events move the tutorial on: Start asks for the first state, and the two handlers ask for the
 * later ones. No progress is stored, so a repeated event asks for its state again. The
 * subscription lasts from OnEnable to OnDisable.
 */
#include "game/levels/level003/level003_tutorial_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level003 {

ROOMLOCK_REGISTER_COMPONENT(Level003TutorialController, [](auto&) {});

void Level003TutorialController::Start() { ShowLevelTutorial(PICK_STATE); }

void Level003TutorialController::OnEnable() { _events.Subscribe(); }

void Level003TutorialController::OnDisable() { _events.Unsubscribe(); }

void Level003TutorialController::OnEntityPicked(EntityPickedEvent&) { ShowLevelTutorial(SELECT_STATE); }

void Level003TutorialController::OnSelectCell(SelectCellEvent&) { ShowLevelTutorial(USE_STATE); }

}  // namespace Game::Levels::Level003
