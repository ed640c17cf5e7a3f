// The keypad's display: a line of world text drawn among the keypad's sprites, with its settings
// open to the keypad template (text, colour, size, boldness, the box it is centred in, draw order).
// KeyboardController writes the entered characters and the error message into it and fades its
// colour's alpha.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/ui/text_renderer.hpp"

namespace Game::Components {

class KeyboardDisplay : public engine::TextRenderer {
public:
    ROOMLOCK_COMPONENT_NAME()
};

}  // namespace Game::Components
