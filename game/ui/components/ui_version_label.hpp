// The version line of the menu: before its first frame the Text on the same object shows
// "Version" in the current language with the application's version ("Version: 1.4.0").
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"

namespace Game::UI {

class UIVersionLabel : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* TRANSLATION_KEY = "Version";

    void Start() override;
};

}  // namespace Game::UI
