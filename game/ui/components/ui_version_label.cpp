/*
 * Fills the Text beside it with the translated version line. Refresh does all the work and runs on
 * enable, at start and on each ChangeLanguageEvent heard while the label is enabled.
 */
#include "game/ui/components/ui_version_label.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "game/core/events_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/string_format.hpp"
#include "game/localisation/translations.hpp"
#include "game/ui/components/application.hpp"

namespace Game::UI {

void UIVersionLabel::Start() { Refresh(); }

void UIVersionLabel::OnEnable() {
    // The label does not listen while disabled, so it catches up here on a language change it
    // missed.
    Refresh();
    if (auto* bus = Managers::EventsManager::Instance()) bus->AddListener(this, &UIVersionLabel::OnChangeLanguage);
}

void UIVersionLabel::OnDisable() {
    // Mirrors the AddListener in OnEnable, so repeated enabling does not pile up listeners.
    if (auto* bus = Managers::EventsManager::Instance()) bus->RemoveListener(this, &UIVersionLabel::OnChangeLanguage);
}

void UIVersionLabel::Refresh() {
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) return;
    const std::string& format = Translations::GetValue(Managers::LanguageManager::CurrentLanguage(), TRANSLATION_KEY);
    // The version is read anew each time, so one set later appears at the next refresh.
    text->SetText(StringFormat::Format(format, world().GetSystem<Application>().version));
}

ROOMLOCK_REGISTER_COMPONENT(UIVersionLabel);

}  // namespace Game::UI
