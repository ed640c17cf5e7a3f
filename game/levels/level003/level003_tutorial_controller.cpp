/*
 * Moves the tutorial on in response to inventory events. Start shows the first step, and the two
 * listeners, registered only while the component is enabled, show the later ones.
 * ShowLevelTutorial puts the previous step away, so the handlers keep no state.
 */
#include "game/levels/level003/level003_tutorial_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "game/core/events_manager.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level003 {

ROOMLOCK_REGISTER_COMPONENT(Level003TutorialController, [](auto&) {});

void Level003TutorialController::Start() { ShowLevelTutorial(PICK_STATE); }

void Level003TutorialController::OnEnable() {
    if (Managers::EventsManager* events = Managers::EventsManager::Instance()) {
        // Each listener added here needs its matching removal in OnDisable, or the bus would keep
        // a reference to a disabled component.
        events->AddListener(this, &Level003TutorialController::OnEntityPicked);
        events->AddListener(this, &Level003TutorialController::OnSelectCell);
    }
}

void Level003TutorialController::OnDisable() {
    // At scene teardown the bus may be gone already.
    if (Managers::EventsManager* events = Managers::EventsManager::Instance()) {
        events->RemoveListener(this, &Level003TutorialController::OnEntityPicked);
        events->RemoveListener(this, &Level003TutorialController::OnSelectCell);
    }
}

// Neither handler looks at the item, so any picked item or selected cell brings up its step, even
// if that step was shown before.
void Level003TutorialController::OnEntityPicked(EntityPickedEvent&) { ShowLevelTutorial(SELECT_STATE); }

void Level003TutorialController::OnSelectCell(SelectCellEvent&) { ShowLevelTutorial(USE_STATE); }

}  // namespace Game::Levels::Level003
