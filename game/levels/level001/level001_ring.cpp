/*
 * One tap solves the room: the feedback, hint and tutorial step are dealt with at once, while the
 * door waits for DOOR_DELAY. The lambda given to OpenDoorAfter runs later, so the first tutorial
 * state is put away before the next one is shown.
 */
#include "game/levels/level001/level001_ring.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level001 {

ROOMLOCK_REGISTER_COMPONENT(Level001Ring, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_hint", &Level001Ring::_hint);
});

void Level001Ring::Start() {
    CacheBehaviour::Start();
    _tapRing.Show();
}

void Level001Ring::OnPointerClick(const engine::PointerEventData&) {
    // The collider goes off at the first tap; a second click already on its way changes nothing.
    if (_pressed) return;
    // Set before any effect and not cleared again, so one ring asks for the door once.
    _pressed = true;
    engine::tween::Punch(*_transform, engine::TransformChannel::Scale, PUNCH, PUNCH_TIME, PUNCH_VIBRATO,
                         PUNCH_ELASTICITY);
    SwitchCollidersOff(gameObject());
    MarkHintSolved(_hint);
    PlayLevelSound("Lever");
    _tapRing.PutAway();
    OpenDoorAfter(*this, DOOR_DELAY, [] { ShowLevelTutorial(TAP_DOOR_STATE); });
}

void Level001Ring::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level001
