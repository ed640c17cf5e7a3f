/*
 * Registers the keypad display's settings under the names a template uses. Text, colour and
 * sorting go through setters, the two sizes are written straight to their fields, and the "bold"
 * flag is translated into a font style.
 */
#include "game/toolkit/keyboard_display.hpp"

#include <string>

#include "engine/reflect/registration.hpp"

namespace Game::Components {

ROOMLOCK_REGISTER_COMPONENT(KeyboardDisplay, [](auto& t) {
    t.Property("text", &KeyboardDisplay::SetText);
    t.Property("color", &KeyboardDisplay::SetColor);
    t.Field("fontSize", &KeyboardDisplay::fontSize);
    t.template Setter<bool>("bold", [](KeyboardDisplay& d, bool bold) {
        d.fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    });
    t.Field("boxSize", &KeyboardDisplay::boxSize);
    t.Property("sortingLayer", &KeyboardDisplay::SetSortingLayer);
    t.Property("sortingOrder", &KeyboardDisplay::SetSortingOrder);
});

}  // namespace Game::Components
