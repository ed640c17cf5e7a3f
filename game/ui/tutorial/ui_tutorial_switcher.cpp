/*
 * Connects the check switch to the showTutorial preference, reading and writing it through
 * GameManager without keeping a copy.
 */
#include "game/ui/tutorial/ui_tutorial_switcher.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "game/managers/game_manager.hpp"

namespace Game::UI::Tutorial {

ROOMLOCK_REGISTER_COMPONENT(UITutorialSwitcher, [](auto& t) { t.Base(engine::TypeTag<UICheckSwitch>{}); });

// Without a GameManager the switch reads as on, and Flip leaves it so.
bool UITutorialSwitcher::IsOn() const {
    Managers::GameManager* game = Managers::GameManager::Instance();
    return !game || game->GetPreferencesData().showTutorial;
}

void UITutorialSwitcher::Flip() {
    Managers::GameManager* game = Managers::GameManager::Instance();
    if (!game) {
        engine::Log::Error("UITutorialSwitcher: no GameManager; the tutorial setting cannot change");
        return;
    }
    // Has to be a reference: the change must land in the record that ApplyDataChanges writes.
    Data::PreferencesData& preferences = game->GetPreferencesData();
    preferences.showTutorial = !preferences.showTutorial;
    game->ApplyDataChanges();  // writes the record and flushes the store
}

}  // namespace Game::UI::Tutorial
