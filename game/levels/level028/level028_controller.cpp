/*
 * Opens the level door once no listed lock remains, checking afresh at each CheckDoor call.
 */
#include "game/levels/level028/level028_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level028/level028_lock.hpp"

namespace Game::Levels::Level028 {

ROOMLOCK_REGISTER_COMPONENT(Level028Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("locks", &Level028Controller::locks);
});

void Level028Controller::CheckDoor() {
    if (_opened) return;
    // An entry whose lock no longer exists counts as removed, and an empty list opens the door at
    // the first call.
    for (const auto& lock : locks)
        if (lock && !lock->Removed()) return;
    _opened = true;
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level028
