/*
 * Keeps a label's text in step with the current language by listening on the event bus while
 * enabled and writing the translation of its key again at every change.
 */
#include "game/localisation/ui_localized_text.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/events_manager.hpp"
#include "game/localisation/language_manager.hpp"

namespace Game::UI {

ROOMLOCK_REGISTER_COMPONENT(UILocalizedText, [](auto& t) { t.Field("key", &UILocalizedText::key); });

void UILocalizedText::Refresh() {
    auto* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Error("UILocalizedText on '" + transform().GetPath() + "' has no text label");
        return;
    }
    Managers::LanguageManager* language = Managers::LanguageManager::Instance();
    // With no language manager in the scene the raw key becomes the caption.
    label->SetText(language ? language->GetValue(key) : key);
}

void UILocalizedText::OnEnable() {
    if (auto* bus = Managers::EventsManager::Instance()) bus->AddListener(this, &UILocalizedText::OnChangeLanguage);
    // A language change raised while this was disabled was not heard, so the label is brought up
    // to date here.
    Refresh();
}

void UILocalizedText::OnDisable() {
    if (auto* bus = Managers::EventsManager::Instance()) bus->RemoveListener(this, &UILocalizedText::OnChangeLanguage);
}

void UILocalizedText::OnChangeLanguage(ChangeLanguageEvent&) { Refresh(); }

}  // namespace Game::UI
