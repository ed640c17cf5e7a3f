/*
 * Runs the room as a single one-way sequence: the first tap sets a flag, gives its feedback at
 * once and starts a routine that opens the door after a delay.
 */
#include "game/levels/level001/level001_ring.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level001 {

ROOMLOCK_REGISTER_COMPONENT(Level001Ring, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_hint", &Level001Ring::_hint);
});

void Level001Ring::Start() {
    CacheBehaviour::Start();
    ShowLevelTutorial(TAP_RING_STATE);
}

void Level001Ring::OnPointerClick(const engine::PointerEventData&) {
    // The collider goes off at the first tap; a second click already on its way changes nothing.
    if (_pressed) return;
    // Never reset, so the hint, the sound and the door routine are started once per component.
    _pressed = true;
    engine::tween::Punch(*_transform, engine::TransformChannel::Scale, PUNCH, PUNCH_TIME, PUNCH_VIBRATO,
                         PUNCH_ELASTICITY);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    PlayLevelSound("Lever");
    HideLevelTutorial();
    engine::StartRoutine(*this, OpenDoorLater());
}

engine::Routine Level001Ring::OpenDoorLater() {
    co_await engine::WaitSeconds(DOOR_DELAY);
    // The lambda captures nothing, so it stays valid even if this component is gone by the time
    // the doors are open.
    OpenLevelDoor([] { ShowLevelTutorial(TAP_DOOR_STATE); });
}

}  // namespace Game::Levels::Level001
