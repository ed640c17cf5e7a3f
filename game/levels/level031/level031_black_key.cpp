/*
 * Answers wrong taps with an attack until the right item covers the spot for good. OnEntityUsed
 * starts the drop, and the end of that tween leads to OnVaseLanded, which regroups the objects
 * under the vase. `_covered` is set before anything moves and turns away both later attacks and a
 * second use.
 */
#include "game/levels/level031/level031_black_key.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level031 {

ROOMLOCK_REGISTER_COMPONENT(Level031BlackKey, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("scorpionAnimator", &Level031BlackKey::scorpionAnimator);
    t.Field("vaseRenderer", &Level031BlackKey::vaseRenderer);
    t.Field("shadowRenderer", &Level031BlackKey::shadowRenderer);
    t.Field("vaseTransform", &Level031BlackKey::vaseTransform);
    t.Field("shadowTransform", &Level031BlackKey::shadowTransform);
    t.Field("vaseCollider", &Level031BlackKey::vaseCollider);
});

void Level031BlackKey::Attack() {
    if (_covered) return;
    ++_attacks;
    PlayLevelSound("Snake");
    if (engine::Animator* scorpion = scorpionAnimator.Get()) scorpion->SetTrigger(ATTACK_TRIGGER);
}

void Level031BlackKey::OnEntityUsed() {
    if (_covered) return;
    _covered = true;
    if (engine::Collider2D* own = _collider2D.Get()) own->SetEnabled(false);
    engine::SpriteRenderer* vase = vaseRenderer.Get();
    engine::Transform* vaseAt = vaseTransform.Get();
    if (vaseAt) vaseAt->gameObject().SetActive(true);
    if (engine::Transform* shadow = shadowTransform.Get()) shadow->gameObject().SetActive(true);
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) engine::tween::Fade(*shadow, 1.0f, SHADOW_FADE);
    if (vase) engine::tween::Fade(*vase, 1.0f, DROP_TIME);
    if (vaseAt) {
        // The target is relative to where the vase stands: from local y 1.0 it lands at 0.3.
        // Without a vase transform no tween starts, so OnVaseLanded is not reached.
        const float landing = vaseAt->localPosition().y - DROP_DEPTH;
        engine::tween::MoveAxis(*vaseAt, engine::tween::Axis::Y, landing, DROP_TIME, engine::tween::Space::Local)
            .WhenFinished(Owned(*this, [this] { OnVaseLanded(); }));
    }
    // Switched off while the drop is still running: the landing comes from the tween's callback,
    // not from this component's own events.
    SetEnabled(false);
}

void Level031BlackKey::OnVaseLanded() {
    engine::Transform* vase = vaseTransform.Get();
    if (!vase) return;
    // The scorpion stays trapped under the vase; the key and the shadow ride with it.
    if (engine::Animator* scorpion = scorpionAnimator.Get()) scorpion->gameObject().SetActive(false);
    // Key and shadow must be children of the vase before its collider goes on below, because a tap
    // then starts the slide that has to carry them.
    transform().SetParent(vase, true);
    if (engine::Transform* shadow = shadowTransform.Get()) shadow->SetParent(vase, true);
    if (engine::Collider2D* collider = vaseCollider.Get()) collider->SetEnabled(true);
    PlayLevelSound("Place");
}

// Requires just the two references the room cannot go on without; the animator, the renderers and
// the shadow are skipped where they are missing.
void Level031BlackKey::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("vaseTransform", vaseTransform);
    check.Require("vaseCollider", vaseCollider);
}

}  // namespace Game::Levels::Level031
