// Places a code keypad in a room: on creation it makes a copy of `keyboardTemplate` beside itself
// (a child of its own parent), at local (0, 15, -5), out of view above the room, and hands its
// KeyboardController the room's code.
#pragma once

#include <string>

#include "engine/assets/asset_ref.hpp"
#include "engine/assets/template.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/toolkit/keyboard_controller.hpp"

namespace Game::Components {

class KeyboardLoader : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr engine::Vec3 REST_POSITION{0.0f, KeyboardController::HIDDEN_Y, -5.0f};

    engine::AssetRef<engine::Template> keyboardTemplate;
    std::string validPassword;

    // The keypad placed (none before creation or when the template could not be used).
    KeyboardController* keyboard() const { return _keyboard.Get(); }

    void Awake() override;

private:
    engine::Weak<KeyboardController> _keyboard;
};

}  // namespace Game::Components
