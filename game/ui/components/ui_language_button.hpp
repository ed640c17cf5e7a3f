// A button of the language dialog: its mark is shown exactly while its language is the player's.
// Before its first frame it starts listening to ChangeLanguageEvent (and keeps listening, also while
// the dialog is hidden) and sets the mark; every change sets it again. A click chooses its language
// (LanguageManager::ChangeLanguage), which saves and announces it, also when it is the current one.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/platform/system_language.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/game_events.hpp"

namespace engine {
class GameObject;
}

namespace Game::UI {

class UILanguageButton : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Set in the template.
    engine::Weak<engine::GameObject> mark;
    engine::SystemLanguage language = engine::SystemLanguage::English;

    void ChangeLanguage();
    void OnChangeLanguage(ChangeLanguageEvent& e);
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void Start() override;

private:
    void UpdateMark();
};

}  // namespace Game::UI
