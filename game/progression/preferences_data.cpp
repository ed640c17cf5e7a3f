/*
 * Copies the player's settings between memory and the preferences store, with enums and flags
 * passing through integers.
 */
#include "game/progression/preferences_data.hpp"

#include "engine/prefs/preferences.hpp"
#include "game/localisation/language_manager.hpp"

namespace Game::Data {

void PreferencesData::Load(const engine::Preferences& store, engine::SystemLanguage systemLanguage) {
    // Only the fallback is normalised; a language code found in the store is taken as read.
    const int fallbackLanguage = static_cast<int>(Managers::LanguageManager::NormalizeLanguage(systemLanguage));
    language = static_cast<engine::SystemLanguage>(store.GetInt(LANGUAGE_KEY, fallbackLanguage));
    soundState = static_cast<Managers::AudioState>(store.GetInt(SOUNDS_KEY, 0));
    vibrationState = static_cast<Managers::AudioState>(store.GetInt(VIBRATIONS_KEY, 0));
    // Flags are compared with zero, so a stored 2 loads as true and the next Save writes it back
    // as 1.
    rated = store.GetInt(RATED_KEY, 0) != 0;
    rateLevel = store.GetInt(RATE_LEVEL_KEY, DEFAULT_RATE_LEVEL);
    showTutorial = store.GetInt(SHOW_TUTORIAL_KEY, 1) != 0;
}

void PreferencesData::Save(engine::Preferences& store) const {
    store.SetInt(LANGUAGE_KEY, static_cast<int>(language));
    store.SetInt(SOUNDS_KEY, static_cast<int>(soundState));
    store.SetInt(VIBRATIONS_KEY, static_cast<int>(vibrationState));
    store.SetInt(RATED_KEY, rated ? 1 : 0);
    store.SetInt(RATE_LEVEL_KEY, rateLevel);
    store.SetInt(SHOW_TUTORIAL_KEY, showTutorial ? 1 : 0);
}

}  // namespace Game::Data
