/*
 * Registers the keypad trigger as this room's own component, with no fields added.
 */
#include "game/levels/level056/level056_keyboard.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level056 {

ROOMLOCK_REGISTER_COMPONENT(Level056Keyboard, [](auto& t) { t.Base(engine::TypeTag<LevelKeypadTrigger>{}); });

}  // namespace Game::Levels::Level056
