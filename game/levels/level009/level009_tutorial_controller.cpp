/*
 * Registers the room's tutorial controller with the reflection system, without any fields.
 */
#include "game/levels/level009/level009_tutorial_controller.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level009 {

ROOMLOCK_REGISTER_COMPONENT(Level009TutorialController, [](auto&) {});

}  // namespace Game::Levels::Level009
