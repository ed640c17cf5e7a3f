/*
 * The first use of the item shows the key in the lock at once and opens the door after DOOR_DELAY.
 * `_unlocked` is set before any effect, so a further use during the delay cannot ask for the door
 * again.
 */
#include "game/levels/level005/level005_lock.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level005 {

ROOMLOCK_REGISTER_COMPONENT(Level005Lock, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("keyInLock", &Level005Lock::keyInLock);
});

void Level005Lock::OnEntityUsed() {
    if (_unlocked) return;
    _unlocked = true;
    SwitchCollidersOff(gameObject());
    if (engine::GameObject* key = keyInLock.Get()) key->SetActive(true);
    OpenDoorAfter(*this, DOOR_DELAY);
}

void Level005Lock::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level005
