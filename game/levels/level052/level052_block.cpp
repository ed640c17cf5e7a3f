/*
 * Registers the block's two tuning values, size and height, which the stacks and the controller's
 * model read.
 */
#include "game/levels/level052/level052_block.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level052 {

ROOMLOCK_REGISTER_COMPONENT(Level052Block, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("size", &Level052Block::size);
    t.Field("height", &Level052Block::height);
});

}  // namespace Game::Levels::Level052
