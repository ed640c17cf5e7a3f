/*
 * Connects a button to the language manager in both directions: a click only asks for the change,
 * and the mark is set when the change event arrives, not by the click itself.
 */
#include "game/ui/components/ui_language_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/events_manager.hpp"
#include "game/localisation/language_manager.hpp"

namespace engine {

// Languages by their names in templates ("German"), with the codes the preferences store.
ROOMLOCK_REGISTER_ENUM(SystemLanguage, [](auto& e) {
    // Walks the codes from 0 up to and including Unknown, so Unknown has to keep the highest code;
    // a language numbered above it would not be registered.
    for (int code = 0; code <= static_cast<int>(SystemLanguage::Unknown); ++code) {
        const auto language = static_cast<SystemLanguage>(code);
        e.Value(systemLanguageName(language), language);
    }
});

}  // namespace engine

namespace Game::UI {

void UILanguageButton::Start() {
    if (Managers::EventsManager* events = Managers::EventsManager::Instance())
        events->AddListener(this, &UILanguageButton::OnChangeLanguage);
    // The listener hears only later changes, so the first state is set by hand.
    UpdateMark();
}

// The event serves only as a signal: UpdateMark reads the language from the manager.
void UILanguageButton::OnChangeLanguage(ChangeLanguageEvent&) { UpdateMark(); }

void UILanguageButton::UpdateMark() {
    if (engine::GameObject* m = mark.Get()) m->SetActive(Managers::LanguageManager::CurrentLanguage() == language);
}

void UILanguageButton::ChangeLanguage() {
    if (Managers::LanguageManager* languages = Managers::LanguageManager::Instance()) languages->ChangeLanguage(language);
}

void UILanguageButton::OnPointerClick(const engine::PointerEventData&) { ChangeLanguage(); }

ROOMLOCK_REGISTER_COMPONENT(UILanguageButton, [](auto& t) {
    t.Field("mark", &UILanguageButton::mark);
    t.Field("language", &UILanguageButton::language);
    t.Method("ChangeLanguage", &UILanguageButton::ChangeLanguage);
});

}  // namespace Game::UI
