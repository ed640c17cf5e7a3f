/*
 * Sends a tapped key to its keypad: two reserved strings close it or delete, and other non-empty
 * text is entered. The keypad's return value decides whether a sound plays.
 */
#include "game/toolkit/keyboard_button.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/audio_manager.hpp"

namespace Game::Components {

ROOMLOCK_REGISTER_COMPONENT(KeyboardButton, [](auto& t) {
    t.Field("controller", &KeyboardButton::controller);
    t.Field("chr", &KeyboardButton::chr);
});

void KeyboardButton::Awake() {
    _pitch = world().random().Range(MIN_PITCH, MAX_PITCH);
    // Only reported; such a key stays in place and its taps match no branch below.
    if (chr.empty()) engine::Log::Error("KeyboardButton on " + transform().GetPath() + " enters no character (chr)");
}

void KeyboardButton::OnPointerClick(const engine::PointerEventData&) {
    KeyboardController* keypad = controller.Get();
    if (!keypad) {
        engine::Log::Error("KeyboardButton on " + transform().GetPath() + " has no keypad (controller)");
        return;
    }
    // The reserved strings are tested before entry, so neither can be typed as a character.
    if (chr == KeyboardController::CLOSE_CHR) {
        keypad->Hide(0);
    } else if (chr == KeyboardController::REMOVE_CHR) {
        if (keypad->RemoveChar()) PlaySound("KeyboardRemove");
    } else if (!chr.empty()) {
        if (keypad->EnterChar(chr)) PlaySound("KeyboardButton");
    }
}

void KeyboardButton::PlaySound(const char* name) const {
    // Without an audio manager the key still works, silently.
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->PlaySound(name, 1.0f, _pitch);
}

}  // namespace Game::Components
