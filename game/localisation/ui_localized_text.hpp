// A static caption in the player's language: sets the text label on the same object to the
// translation of `key` when enabled and again at every language change.
#pragma once

#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "game/core/game_events.hpp"

namespace Game::UI {

class UILocalizedText : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::string key;

    // Writes the current translation into the label (also callable after changing `key`).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeLanguage(ChangeLanguageEvent&);
};

}  // namespace Game::UI
