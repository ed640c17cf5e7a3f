/*
 * Registers the socket component on top of RingCell, with no fields of its own.
 */
#include "game/levels/level048/level048_cell.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level048 {

ROOMLOCK_REGISTER_COMPONENT(Level048Cell, [](auto& t) { t.Base(engine::TypeTag<RingCell>{}); });

}  // namespace Game::Levels::Level048
