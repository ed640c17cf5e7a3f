/*
 * Performs the unlocking in one pass when the entity is used: swaps the sprite, reveals the ring,
 * shuts off input and starts the slide. `_opened` makes this happen once.
 */
#include "game/levels/level041/level041_chest_entity.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level041 {

ROOMLOCK_REGISTER_COMPONENT(Level041ChestEntity, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("openedSprite", &Level041ChestEntity::openedSprite);
    t.Field("ring", &Level041ChestEntity::ring);
    t.Field("chest", &Level041ChestEntity::chest);
});

void Level041ChestEntity::OnEntityUsed() {
    if (_opened) return;
    _opened = true;
    if (engine::SpriteRenderer* own = spriteRenderer(); own && openedSprite) own->SetSprite(openedSprite.shared());
    if (engine::GameObject* shown = ring.Get()) shown->SetActive(true);
    PlayLevelSound(UNLOCK_SOUND);
    SwitchCollidersOff(gameObject());
    // Dragging is turned off before the slide starts, so the finger cannot pull against the tween.
    if (Level041Chest* drag = chest.Get()) drag->SetEnabled(false);
    // Clears earlier tweens on this transform first; stopping them after the next line would
    // cancel the slide as well.
    engine::tween::ManagerOf(*this).StopAll(transform());
    engine::tween::MoveAxis(transform(), engine::tween::Axis::X, OPEN_X, SLIDE_TIME, engine::tween::Space::Local);
    SetEnabled(false);
}

void Level041ChestEntity::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("openedSprite", openedSprite);
    check.Require("ring", ring);
    RequireStepHint(check, _hint);
}

}  // namespace Game::Levels::Level041
