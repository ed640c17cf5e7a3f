/*
 * Works out the language anew at each lookup, from the run override or else the saved preferences,
 * so there is no copy that could go stale. A change stores and saves the new value before it
 * triggers the event, so a listener that looks its texts up again already gets the new language.
 */
#include "game/localisation/language_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/core/events_manager.hpp"
#include "game/localisation/translations.hpp"
#include "game/managers/game_manager.hpp"

namespace Game::Managers {

using engine::SystemLanguage;

ROOMLOCK_REGISTER_COMPONENT(LanguageManager);

void LanguageManager::Awake() { RegisterInstance(this); }

SystemLanguage LanguageManager::CurrentLanguage() {
    if (_runLanguage) return *_runLanguage;
    GameManager* game = GameManager::Instance();
    return game ? game->GetPreferencesData().language : SystemLanguage::English;
}

const std::string& LanguageManager::GetValue(std::string_view key) const {
    return Translations::GetValue(CurrentLanguage(), key);
}

void LanguageManager::ChangeLanguage(SystemLanguage language) {
    // Cleared first because CurrentLanguage prefers the override, which would otherwise hide the
    // new choice. It is gone even when the missing manager below stops the change.
    _runLanguage.reset();
    GameManager* game = GameManager::Instance();
    if (!game) {
        engine::Log::Error("LanguageManager: can't change the language without a GameManager");
        return;
    }
    game->GetPreferencesData().language = language;
    game->SavePreferences();
    if (EventsManager* events = EventsManager::Instance()) events->TriggerEvent(_changeLanguageEvent);
}

SystemLanguage LanguageManager::NormalizeLanguage(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Belarusian:
        case SystemLanguage::Russian:
        case SystemLanguage::Ukrainian:
            return SystemLanguage::Russian;
        default:
            return SystemLanguage::English;
    }
}

}  // namespace Game::Managers
