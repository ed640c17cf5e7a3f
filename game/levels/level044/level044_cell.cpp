#include "game/levels/level044/level044_cell.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level044 {

ROOMLOCK_REGISTER_COMPONENT(Level044Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("digit", &Level044Cell::digit);
    t.Field("digitValue", &Level044Cell::digitValue);
    t.Field("requiredValue", &Level044Cell::requiredValue);
});

}  // namespace Game::Levels::Level044
