#include "game/levels/level011/level011_lock.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/property_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level011 {

ROOMLOCK_REGISTER_COMPONENT(Level011Lock, [](auto& t) { t.Base(engine::TypeTag<Items::EntityBehaviour>{}); });

void Level011Lock::OnEntityUsed() {
    if (_unlocked) return;
    _unlocked = true;
    PlayLevelSound("Unlock");
    SwitchCollidersOff(gameObject());
    engine::SpriteRenderer* renderer = spriteRenderer();
    if (!renderer) {
        Vanish();
        return;
    }
    engine::tween::Fade(*renderer, 0.0f, FADE_TIME).WhenFinished(Owned(*this, [this] { Vanish(); }));
}

void Level011Lock::Vanish() {
    OpenLevelDoor();
    gameObject().SetActive(false);
}

}  // namespace Game::Levels::Level011
