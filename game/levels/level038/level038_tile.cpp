/*
 * Lets one press through, and only after the tile has been enabled. Two flags guard it: Enable
 * sets the first and turns the collider on, and the first accepted press sets the second for good.
 * That press then changes the picture, marks the hint, switches the colliders off and schedules
 * the door.
 */
#include "game/levels/level038/level038_tile.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/configuration_check.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level038 {

ROOMLOCK_REGISTER_COMPONENT(Level038Tile, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("pressedSprite", &Level038Tile::pressedSprite);
    t.Field("_hint", &Level038Tile::_hint);
});

void Level038Tile::Enable() {
    // After a press the colliders are off; a late call must not turn one on again.
    if (_pressed) return;
    _enabled = true;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
}

void Level038Tile::OnPointerClick(const engine::PointerEventData&) {
    // The flags decide, not the collider alone, so a click that arrives before Enable has no
    // effect.
    if (!_enabled || _pressed) return;
    _pressed = true;
    if (engine::SpriteRenderer* face = spriteRenderer()) face->SetSprite(pressedSprite.shared());
    PlayLevelSound("Button");
    MarkHintSolved(_hint);
    SwitchCollidersOff(gameObject());
    OpenDoorAfter(*this, DOOR_DELAY);
}

void Level038Tile::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("pressedSprite", pressedSprite);
}

}  // namespace Game::Levels::Level038
