/*
 * Registers the cell's fields by name, so that a template can set them and derived cell types
 * inherit them.
 */
#include "game/levels/common/ring_cell.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels {

ROOMLOCK_REGISTER_COMPONENT(RingCell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("digit", &RingCell::digit);
    t.Field("digitValue", &RingCell::digitValue);
    t.Field("requiredValue", &RingCell::requiredValue);
});

}  // namespace Game::Levels
