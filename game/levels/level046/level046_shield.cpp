/*
 * Answers taps on one shield with a sound, a dip and a call to the controller's Press. The
 * collider's enabled flag is the whole record of whether the shield takes taps: SetPressable
 * writes it and pressable reads it. Awake must have stored the rest height before the first dip.
 */
#include "game/levels/level046/level046_shield.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level046/level046_controller.hpp"

namespace Game::Levels::Level046 {

ROOMLOCK_REGISTER_COMPONENT(Level046Shield, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("controller", &Level046Shield::controller);
});

void Level046Shield::Awake() {
    CacheBehaviour::Awake();
    _restY = _transform->localPosition().y;
}

void Level046Shield::OnPointerClick(const engine::PointerEventData&) {
    if (!isActiveAndEnabled() || !pressable()) return;
    PlayLevelSound("Shield");
    Dip();
    if (Level046Controller* owner = controller.Get()) owner->Press(*this);
}

// A press during the last dip starts again from the rest height, so the shield never creeps down.
void Level046Shield::Dip() {
    _dip.Stop();
    engine::Vec3 at = _transform->localPosition();
    // Just y is reset; x and z stay as they are.
    at.y = _restY;
    _transform->SetLocalPosition(at);
    engine::Weak<Level046Shield> self(this);
    // The move runs in two legs, each DIP_SECONDS long: from a rest height of 2.0 down to 1.7,
    // then back to 2.0. The callback stores the second leg in _dip as well, so Stop reaches
    // whichever leg is running.
    _dip = engine::tween::MoveAxis(*_transform, engine::tween::Axis::Y, _restY - DIP, DIP_SECONDS, engine::tween::Space::Local)
               .WithEasing(engine::Easing::ExpoOut)
               .WhenFinished([self] {
                   Level046Shield* shield = self.Get();
                   if (!shield) return;
                   shield->_dip = engine::tween::MoveAxis(*shield->_transform, engine::tween::Axis::Y, shield->_restY, DIP_SECONDS,
                                                          engine::tween::Space::Local);
               });
}

void Level046Shield::SetPressable(bool pressable) {
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(pressable);
}

bool Level046Shield::pressable() const {
    const engine::Collider2D* collider = _collider2D.Get();
    // A shield without a collider counts as not pressable, and SetPressable cannot change that.
    return collider && collider->enabled();
}

}  // namespace Game::Levels::Level046
