/*
 * Turns the keypad template into a live keypad when the loader awakes. Each step that fails ends
 * the work early, so _keyboard is set only when a controller was found and has received its code
 * and position.
 */
#include "game/toolkit/keyboard_loader.hpp"

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"

namespace Game::Components {

ROOMLOCK_REGISTER_COMPONENT(KeyboardLoader, [](auto& t) {
    t.Field("keyboardTemplate", &KeyboardLoader::keyboardTemplate);
    t.Field("validPassword", &KeyboardLoader::validPassword);
});

void KeyboardLoader::Awake() {
    const std::string where = "KeyboardLoader on " + transform().GetPath();
    if (!keyboardTemplate) {
        engine::Log::Error(where + " has no keypad template (keyboardTemplate)");
        return;
    }
    engine::GameObject* keypad = engine::Instantiate(world(), keyboardTemplate, transform().parent());
    if (!keypad) return;  // the reason is logged
    KeyboardController* controller = keypad->GetComponent<KeyboardController>();
    if (!controller) {
        engine::Log::Error(where + ": the template " + keyboardTemplate.path() + " has no KeyboardController on its root");
        // Without a controller the copy could not take a code or be reached through keyboard(), so
        // it is not left in the room.
        world().Destroy(keypad);
        return;
    }
    // Replaces any code the template itself carries.
    controller->validPassword = validPassword;
    keypad->transform().SetLocalPosition(REST_POSITION);
    _keyboard = controller;
}

}  // namespace Game::Components
