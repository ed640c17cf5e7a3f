/*
 * Turns the use of the right item into a timed chain that ends with the floor tile being enabled.
 * The use handler latches the lens and starts the LightUp routine, which lights the fire, fades
 * the darkness and then hands over to the tile. With the present delays the tile wakes about 3 s
 * after the item is used: 1 s before the fire and 2 s of fading.
 */
#include "game/levels/level038/level038_lens.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level038/level038_tile.hpp"

namespace Game::Levels::Level038 {

namespace {
constexpr float WOBBLE_STRENGTH = 0.08f;
constexpr float WOBBLE_TIME = 0.4f;
}  // namespace

ROOMLOCK_REGISTER_COMPONENT(Level038Lens, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("animator", &Level038Lens::animator);
    t.Field("fire", &Level038Lens::fire);
    t.Field("darkness", &Level038Lens::darkness);
    t.Field("tile", &Level038Lens::tile);
});

void Level038Lens::OnEntityUsed() {
    // Without this latch a second use would start another LightUp beside the first.
    if (_lit) return;
    _lit = true;
    SwitchCollidersOff(gameObject());
    if (engine::Animator* lens = animator.Get()) lens->SetTrigger(FIREUP_TRIGGER);
    PlayLevelSound("Fireup");
    engine::StartRoutine(*this, LightUp());
}

void Level038Lens::OnInvalidEntityUsed() {
    // No state changes here, so the right item can still be used afterwards.
    engine::tween::Shake(transform(), engine::TransformChannel::Position, WOBBLE_STRENGTH, WOBBLE_TIME);
}

engine::Routine Level038Lens::LightUp() {
    co_await engine::WaitSeconds(FIRE_DELAY);
    if (engine::GameObject* flame = fire.Get()) flame->SetActive(true);
    // The weak references are fetched anew after each wait, because their objects may have gone in
    // the meantime; a missing one skips its own step and the chain goes on.
    if (engine::SpriteRenderer* dark = darkness.Get()) engine::tween::Fade(*dark, 0.0f, DARK_FADE);
    // Waits exactly as long as the fade runs, so the darkness is not switched off while still
    // visible.
    co_await engine::WaitSeconds(DARK_FADE);
    if (engine::SpriteRenderer* dark = darkness.Get()) dark->gameObject().SetActive(false);
    if (Level038Tile* floorTile = tile.Get()) floorTile->Enable();
}

void Level038Lens::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("tile", tile);
    check.Require("darkness", darkness);
}

}  // namespace Game::Levels::Level038
