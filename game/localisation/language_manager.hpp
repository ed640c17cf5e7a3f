// The interface language: looks texts up in the player's language and changes it on request.
//
// The language is PreferencesData::language of GameManager's preferences ("Game.Language"); without
// a GameManager texts come in English. ChangeLanguage saves the preferences (without flushing) and
// announces ChangeLanguageEvent, so open screens refresh their texts.
//
// Singleton: Instance() is the registered manager while it exists, else the first one found in the
// active world. The first manager created registers itself; a second one never replaces it.
#pragma once

#include <optional>

#include <string>
#include <string_view>

#include "engine/platform/system_language.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/core/game_events.hpp"
#include "game/core/manager_singleton.hpp"

namespace Game::Managers {

class LanguageManager : public engine::Component, public ManagerSingleton<LanguageManager> {
public:
    ROOMLOCK_COMPONENT_NAME()

    // The text of `key` in the current language (fall-backs: English, then "-"). Format it with
    // StringFormat::Format when it has placeholders.
    const std::string& GetValue(std::string_view key) const;
    void ChangeLanguage(engine::SystemLanguage language);

    // The language the player uses now: this run's override when one is set, else the saved one.
    static engine::SystemLanguage CurrentLanguage();
    // `--lang`: a language for this run only. It is never written to the preferences; choosing a
    // language in the game ends it.
    static void SetRunLanguage(std::optional<engine::SystemLanguage> language) { _runLanguage = language; }
    // The interface language a device language starts in: Russian for Belarusian, Russian and
    // Ukrainian, English for every other. French and German are only chosen by the player.
    static engine::SystemLanguage NormalizeLanguage(engine::SystemLanguage language);

    void Awake() override;

private:
    ChangeLanguageEvent _changeLanguageEvent;  // built once, sent on every change
    static inline std::optional<engine::SystemLanguage> _runLanguage;
};

}  // namespace Game::Managers
