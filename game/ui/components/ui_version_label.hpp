// The version line of the menu: before its first frame, and again at every language change, the
// Text on the same object shows "Version" in the current language with the application's version
// ("Version: 1.4.0").
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "game/core/game_events.hpp"

namespace Game::UI {

class UIVersionLabel : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* TRANSLATION_KEY = "Version";

    void Refresh();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeLanguage(ChangeLanguageEvent&) { Refresh(); }
};

}  // namespace Game::UI
