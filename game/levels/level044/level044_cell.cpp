/*
 * Registers the socket with RingCell as its base and no fields of its own.
 */
#include "game/levels/level044/level044_cell.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level044 {

ROOMLOCK_REGISTER_COMPONENT(Level044Cell, [](auto& t) { t.Base(engine::TypeTag<RingCell>{}); });

}  // namespace Game::Levels::Level044
