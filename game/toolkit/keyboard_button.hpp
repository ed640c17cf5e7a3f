// One key of the code keypad. A tap enters `chr` into the keypad ("KeyboardButton" plays when it
// was taken); "c" removes the last character ("KeyboardRemove" when there was one); "x" closes the
// keypad. Each key plays at full volume with its own pitch, picked once in 0.8..1.1 when it is
// created, so the keys sound slightly different from each other.
#pragma once

#include <string>

#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/toolkit/keyboard_controller.hpp"

namespace Game::Components {

class KeyboardButton : public engine::Component, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float MIN_PITCH = 0.8f;
    static constexpr float MAX_PITCH = 1.1f;

    engine::Weak<KeyboardController> controller;
    // The character entered, or "c" (delete the last one) or "x" (close).
    std::string chr;

    float pitch() const { return _pitch; }

    void Awake() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;

private:
    void PlaySound(const char* name) const;

    float _pitch = 1;
};

}  // namespace Game::Components
