#include "game/levels/level048/level048_cell.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level048 {

ROOMLOCK_REGISTER_COMPONENT(Level048Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("digit", &Level048Cell::digit);
    t.Field("digitValue", &Level048Cell::digitValue);
    t.Field("requiredValue", &Level048Cell::requiredValue);
});

}  // namespace Game::Levels::Level048
