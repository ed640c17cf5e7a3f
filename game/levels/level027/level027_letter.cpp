/*
 * Runs one hidden letter from the tap to its landing in the slot. The tap swaps this object's
 * picture for the slot's transform, placed at the same spot, and starts both the flight out and
 * the Fly routine. Fly waits, sends the slot's transform back to the position stored in Start, and
 * then reports to the hint and the controller. _found closes the way in at the tap, while _placed
 * turns true only after the flight back.
 */
#include "game/levels/level027/level027_letter.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_step.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level027/level027_controller.hpp"

namespace Game::Levels::Level027 {

ROOMLOCK_REGISTER_COMPONENT(Level027Letter, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("slotLetter", &Level027Letter::slotLetter);
    t.Field("controller", &Level027Letter::controller);
    t.Field("_hint", &Level027Letter::_hint);
});

// The slot's home must be read here, before a tap moves that same transform away; Fly has no other
// record of where to return.
void Level027Letter::Start() {
    CacheBehaviour::Start();
    if (engine::Transform* slot = slotLetter.Get()) _slotPosition = slot->position();
}

void Level027Letter::OnPointerClick(const engine::PointerEventData&) {
    if (_found) return;
    engine::Transform* slot = slotLetter.Get();
    // Leaves before _found is set, so a letter whose slot is missing is not used up by the tap.
    if (!slot) return;
    _found = true;
    PlayLevelSound("PickLetter");
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (engine::SpriteRenderer* own = spriteRenderer()) own->SetEnabled(false);
    const engine::Vec3 here = _transform->position();
    // Takes x and y from this letter but z from FLY_TO, so the flight out changes only x and y.
    slot->SetPosition({here.x, here.y, FLY_TO.z});
    slot->SetLocalScale({1, 1, 1});
    slot->gameObject().SetActive(true);
    engine::tween::Move(*slot, FLY_TO, FLY_TIME);
    engine::tween::Scale(*slot, FLY_SCALE, FLY_TIME);
    engine::StartRoutine(*this, Fly());
}

engine::Routine Level027Letter::Fly() {
    // HOLD_TIME runs from the tap, not from the arrival: the flight out ends at 0.5 s, the letter
    // hangs for 0.6 s, and the return runs from 1.1 s to 1.6 s.
    co_await engine::WaitSeconds(HOLD_TIME);
    engine::Transform* slot = slotLetter.Get();
    if (!slot) co_return;
    PlayLevelSound("Wind");
    engine::tween::Move(*slot, _slotPosition, FLY_TIME);
    engine::tween::Scale(*slot, 1.0f, FLY_TIME);
    co_await engine::WaitSeconds(FLY_TIME);
    // Set before CheckSlots, so that placed() already answers true while the controller is
    // checking.
    _placed = true;
    PlayLevelSound("Tick");
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    if (Level027Controller* owner = controller.Get()) owner->CheckSlots();
}

void Level027Letter::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level027
