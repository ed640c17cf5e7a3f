/*
 * Adds one effect to the keypad trigger: opening it also slides the display up, if there is one.
 */
#include "game/levels/level026/level026_keyboard.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"

namespace Game::Levels::Level026 {

ROOMLOCK_REGISTER_COMPONENT(Level026Keyboard, [](auto& t) {
    t.Base(engine::TypeTag<LevelKeypadTrigger>{});
    t.Field("displayTransform", &Level026Keyboard::displayTransform);
});

void Level026Keyboard::OnOpened() {
    // RAISED_Y is a position, not a distance: a display at local y 2 travels 6 units.
    if (engine::Transform* display = displayTransform.Get())
        engine::tween::MoveAxis(*display, engine::tween::Axis::Y, RAISED_Y, RAISE_TIME, engine::tween::Space::Local);
}

}  // namespace Game::Levels::Level026
