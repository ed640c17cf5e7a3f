// The player's settings, one record per installation, saved as integers:
//
//   "Game.Language"          language code            default: the device's language, normalised
//   "Game.SoundsEnabled"     0 plays, 1 muted         default 0
//   "Game.VibrationsEnabled" 0 or 1                   default 0
//   "Game.Rated"             1 true, 0 false          default 0; any non-zero value loads as true
//   "Game.RateLevel"         level id                 default 10
//   "Game.ShowTutorial"      1 true, 0 false          default 1; any non-zero value loads as true
//
// Load and Save go through the keys in this order. Save does not flush: callers that need the data
// on storage at once use GameManager::ApplyDataChanges().
#pragma once

#include "engine/platform/system_language.hpp"
#include "game/audio/audio_state.hpp"

namespace engine {
class Preferences;
}

namespace Game::Data {

class PreferencesData {
public:
    static constexpr const char* LANGUAGE_KEY = "Game.Language";
    static constexpr const char* SOUNDS_KEY = "Game.SoundsEnabled";
    static constexpr const char* VIBRATIONS_KEY = "Game.VibrationsEnabled";
    static constexpr const char* RATED_KEY = "Game.Rated";
    static constexpr const char* RATE_LEVEL_KEY = "Game.RateLevel";
    static constexpr const char* SHOW_TUTORIAL_KEY = "Game.ShowTutorial";
    static constexpr int DEFAULT_RATE_LEVEL = 10;

    Managers::AudioState soundState = Managers::AudioState::Playing;
    Managers::AudioState vibrationState = Managers::AudioState::Playing;  // stored and loaded only
    engine::SystemLanguage language = engine::SystemLanguage::English;
    bool rated = false;        // the player has gone through the rating flow
    bool showTutorial = true;  // tutorial overlays are shown
    int rateLevel = DEFAULT_RATE_LEVEL;  // level id at whose load the rating dialog is offered

    // `systemLanguage` is the device's language; normalised, it is the default interface language.
    void Load(const engine::Preferences& store, engine::SystemLanguage systemLanguage);
    void Save(engine::Preferences& store) const;
};

}  // namespace Game::Data
