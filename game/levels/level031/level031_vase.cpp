/*
 * Moves the vase aside on a tap and frees the key it carries. The tap starts the slide, the end of
 * the slide calls OnSlid, which detaches the key and starts the fades and the rise, and the end of
 * the rise calls OnRisen, which hands the key over. `_tapped` is never cleared, so this chain
 * starts only once.
 */
#include "game/levels/level031/level031_vase.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level031 {

ROOMLOCK_REGISTER_COMPONENT(Level031Vase, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_dragBehaviour", &Level031Vase::_dragBehaviour);
    t.Field("shadowTransform", &Level031Vase::shadowTransform);
    t.Field("keyTransform", &Level031Vase::keyTransform);
    t.Field("shadowRenderer", &Level031Vase::shadowRenderer);
    t.Field("keyCollider", &Level031Vase::keyCollider);
    t.Field("keyEntity", &Level031Vase::keyEntity);
});

void Level031Vase::OnPointerClick(const engine::PointerEventData&) {
    if (_tapped) return;
    _tapped = true;
    if (engine::Collider2D* own = _collider2D.Get()) own->SetEnabled(false);
    // SLIDE_X is a fixed local x, not an offset: wherever the vase stands, it ends at 2.77 after
    // the full SLIDE_TIME.
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::X, SLIDE_X, SLIDE_TIME, engine::tween::Space::Local)
        .WithEasing(engine::Easing::ExpoInOut)
        .WhenFinished(Owned(*this, [this] { OnSlid(); }));
}

void Level031Vase::OnSlid() {
    _slid = true;
    if (Level017::Level017Rock* rock = _dragBehaviour.Get()) {
        // Slid by a tap rather than pushed: its step is done all the same.
        MarkHintSolved(rock->_hint);
        rock->SetEnabled(false);
    }
    // Key and shadow leave the vase before it rises. Left as its children, they would be carried
    // up with it and go inactive with it in OnRisen.
    engine::Transform* parent = _transform->parent();
    if (engine::Transform* shadow = shadowTransform.Get()) shadow->SetParent(parent, true);
    if (engine::Transform* key = keyTransform.Get()) key->SetParent(parent, true);
    if (engine::SpriteRenderer* own = spriteRenderer()) engine::tween::Fade(*own, 0.0f, FADE_TIME);
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        // The callback holds a weak reference to the shadow's object and no pointer to the vase,
        // so it does nothing if the shadow is gone and does not depend on the vase, which is
        // switched off after the same FADE_TIME.
        engine::Weak<engine::GameObject> gone(&shadow->gameObject());
        engine::tween::Fade(*shadow, 0.0f, FADE_TIME).WhenFinished([gone] {
            if (engine::GameObject* object = gone.Get()) object->SetActive(false);
        });
    }
    // The rise is relative, unlike the slide: from local y 1.0 the vase goes to 1.7. It lasts as
    // long as the fade, so the vase is invisible when OnRisen runs.
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, _transform->localPosition().y + RISE, FADE_TIME,
                            engine::tween::Space::Local)
        .WhenFinished(Owned(*this, [this] { OnRisen(); }));
    PlayLevelSound("Wind");
}

void Level031Vase::OnRisen() {
    // Collider and entity go on together only now, so the key cannot be taken while the vase is
    // still fading over it.
    if (engine::Collider2D* collider = keyCollider.Get()) collider->SetEnabled(true);
    if (Items::Entity* key = keyEntity.Get()) key->SetEnabled(true);
    // Comes last, because it switches off the object this component itself sits on.
    gameObject().SetActive(false);
}

void Level031Vase::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("keyTransform", keyTransform);
    check.Require("keyEntity", keyEntity);
    check.Require("keyCollider", keyCollider);
}

}  // namespace Game::Levels::Level031
