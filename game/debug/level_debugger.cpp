/*
 * Registers the component and switches its own object off in the creation step.
 */
#include "game/debug/level_debugger.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"

namespace Game {

ROOMLOCK_REGISTER_COMPONENT(LevelDebugger);

void LevelDebugger::Awake() { gameObject().SetActive(false); }

}  // namespace Game
