/*
 * Handles one use of the key: the flag is set before anything else happens, so a second call
 * returns at once and the door routine starts only once.
 */
#include "game/levels/level005/level005_lock.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level005 {

ROOMLOCK_REGISTER_COMPONENT(Level005Lock, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("keyInLock", &Level005Lock::keyInLock);
});

void Level005Lock::OnEntityUsed() {
    if (_unlocked) return;
    _unlocked = true;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (engine::GameObject* key = keyInLock.Get()) key->SetActive(true);
    engine::StartRoutine(*this, OpenDoorLater());
}

// Runs as a coroutine, so OnEntityUsed returns while the wait is still pending.
engine::Routine Level005Lock::OpenDoorLater() {
    co_await engine::WaitSeconds(DOOR_DELAY);
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level005
