/*
 * Lets the key work once: the first use latches, silences the collider and starts the fade, and
 * Vanish then opens the door and hides the lock.
 */
#include "game/levels/level011/level011_lock.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/property_tweens.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level011 {

ROOMLOCK_REGISTER_COMPONENT(Level011Lock, [](auto& t) { t.Base(engine::TypeTag<Items::EntityBehaviour>{}); });

void Level011Lock::OnEntityUsed() {
    if (_unlocked) return;
    _unlocked = true;
    PlayLevelSound("Unlock");
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    engine::SpriteRenderer* renderer = spriteRenderer();
    // Without a picture there is no fade to wait for, so the door opens at once.
    if (!renderer) {
        Vanish();
        return;
    }
    // Weak, so a fade that outlasts the lock calls nothing.
    engine::Weak<Level011Lock> self(this);
    engine::tween::Fade(*renderer, 0.0f, FADE_TIME).WhenFinished([self] {
        if (Level011Lock* lock = self.Get()) lock->Vanish();
    });
}

void Level011Lock::Vanish() {
    OpenLevelDoor();
    gameObject().SetActive(false);
}

}  // namespace Game::Levels::Level011
