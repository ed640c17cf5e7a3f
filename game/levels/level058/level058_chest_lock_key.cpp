/*
 * Decides what an item does to the padlock: the accepted one opens it and frees the chain, while a
 * wrong one is passed on to the padlock's own jolt. The `_opened` flag ends both paths after the
 * first success, so a vanishing padlock is neither opened again nor shaken.
 */
#include "game/levels/level058/level058_chest_lock_key.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level058/level058_chain.hpp"
#include "game/levels/level058/level058_chest_lock.hpp"

namespace Game::Levels::Level058 {

ROOMLOCK_REGISTER_COMPONENT(Level058ChestLockKey, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("lock", &Level058ChestLockKey::lock);
    t.Field("chain", &Level058ChestLockKey::chain);
});

void Level058ChestLockKey::OnEntityUsed() {
    if (_opened) return;
    _opened = true;
    PlayLevelSound("Unlock");
    SwitchCollidersOff(gameObject());
    if (engine::SpriteRenderer* padlock = lock.Get()) {
        engine::GameObject& body = padlock->gameObject();
        SwitchCollidersOff(body);
        engine::Transform& t = body.transform();
        // Ends a jolt that may still be running. It has to come before the scale tween, which
        // works on the same transform and would be stopped too.
        engine::tween::ManagerOf(*this).StopAll(t);
        engine::tween::Scale(t, t.localScale() * 2.0f, VANISH_SECONDS);
        engine::Weak<engine::GameObject> gone(&body);
        // The object is switched off only after the fade, through a weak reference in case it is
        // destroyed first.
        engine::tween::Fade(*padlock, 0.0f, VANISH_SECONDS).WhenFinished([gone] {
            if (engine::GameObject* object = gone.Get()) object->SetActive(false);
        });
    }
    // The chain is freed at once, without waiting for the padlock to fade.
    if (Level058Chain* freed = chain.Get()) freed->Free();
}

void Level058ChestLockKey::OnInvalidEntityUsed() {
    if (_opened) return;
    if (engine::SpriteRenderer* padlock = lock.Get())
        if (auto* body = padlock->gameObject().GetComponent<Level058ChestLock>()) body->Jolt();
}

void Level058ChestLockKey::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("lock", lock);
    check.Require("chain", chain);
}

}  // namespace Game::Levels::Level058
