#include "game/ui/tutorial/ui_tutorial_switcher.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "game/managers/game_manager.hpp"

namespace Game::UI::Tutorial {

void UITutorialSwitcher::PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext&) { mesh.Clear(); }

void UITutorialSwitcher::OnEnable() {
    engine::Graphic::OnEnable();
    Refresh();
}

void UITutorialSwitcher::Refresh() {
    Managers::GameManager* game = Managers::GameManager::Instance();
    const bool on = !game || game->GetPreferencesData().showTutorial;
    if (engine::GameObject* mark = checkMarkView.Get()) mark->SetActive(on);
}

void UITutorialSwitcher::Toggle() {
    Managers::GameManager* game = Managers::GameManager::Instance();
    if (!game) {
        engine::Log::Error("UITutorialSwitcher: no GameManager; the tutorial setting cannot change");
        return;
    }
    Data::PreferencesData& preferences = game->GetPreferencesData();
    preferences.showTutorial = !preferences.showTutorial;
    game->ApplyDataChanges();  // writes the record and flushes the store
    Refresh();
}

void UITutorialSwitcher::OnPointerClick(const engine::PointerEventData&) { Toggle(); }

ROOMLOCK_REGISTER_COMPONENT(UITutorialSwitcher, [](auto& t) {
    t.Field("raycastTarget", &UITutorialSwitcher::raycastTarget);
    t.Field("checkMarkView", &UITutorialSwitcher::checkMarkView);
    t.Method("Toggle", &UITutorialSwitcher::Toggle);
});

}  // namespace Game::UI::Tutorial
