/*
 * Takes the right key into one door lock and reports to the controller when the key picture has
 * finished growing. `_activated` is set at once and the report follows at the end of the scale
 * tween, so a lock already counts as active while its key still grows.
 */
#include "game/levels/level031/level031_lock.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level031/level031_controller.hpp"

namespace Game::Levels::Level031 {

ROOMLOCK_REGISTER_COMPONENT(Level031Lock, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("keyRenderer", &Level031Lock::keyRenderer);
    t.Field("keyTransform", &Level031Lock::keyTransform);
    t.Field("controller", &Level031Lock::controller);
});

void Level031Lock::OnEntityUsed() {
    if (_activated) return;
    _activated = true;
    // Goes off with the first right key, so the lock takes no more taps during the animation.
    if (engine::Collider2D* own = _collider2D.Get()) own->SetEnabled(false);
    if (engine::SpriteRenderer* key = keyRenderer.Get()) {
        key->gameObject().SetActive(true);
        engine::tween::Fade(*key, 1.0f, KEY_FADE);
    }
    // The out-back easing grows the key slightly past full size before it settles at 1. With no
    // key transform there is no tween to wait for, so the report is made at once and the puzzle
    // can still be finished.
    if (engine::Transform* key = keyTransform.Get())
        engine::tween::Scale(*key, 1.0f, KEY_GROW).WithEasing(engine::Easing::BackOut).WhenFinished(Owned(*this, [this] {
            OnKeyTurned();
        }));
    else
        OnKeyTurned();
}

void Level031Lock::OnKeyTurned() {
    PlayLevelSound("PlaceKey");
    // The locks may report in any order: the controller looks at the whole list each time and
    // ignores calls after completion.
    if (Level031Controller* owner = controller.Get()) owner->CheckPuzzle();
}

void Level031Lock::OnInvalidEntityUsed() {
    if (_activated) return;
    engine::tween::Shake(*_transform, engine::TransformChannel::Position, 0.08f, 0.3f);
}

void Level031Lock::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("keyRenderer", keyRenderer);
    check.Require("keyTransform", keyTransform);
    check.Require("controller", controller);
    RequireStepHint(check, _hint);
}

}  // namespace Game::Levels::Level031
