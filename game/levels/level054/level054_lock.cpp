/*
 * Shows the controller's pick panel, first when the entity is used on the lock and from then on
 * for plain clicks as well.
 */
#include "game/levels/level054/level054_lock.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/level054/level054_controller.hpp"

namespace Game::Levels::Level054 {

ROOMLOCK_REGISTER_COMPONENT(Level054Lock, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("controller", &Level054Lock::controller);
});

void Level054Lock::OnEntityUsed() {
    // Stays set, so later clicks get through; after the solution the controller's Show ignores
    // them.
    _opened = true;
    if (Level054Controller* owner = controller.Get()) owner->Show();
}

void Level054Lock::OnClickWithoutEntity() {
    if (!_opened) return;
    if (Level054Controller* owner = controller.Get()) owner->Show();
}

}  // namespace Game::Levels::Level054
