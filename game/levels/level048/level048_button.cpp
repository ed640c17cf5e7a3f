/*
 * Turns a press and release on a knob into one ring turn. OnPointerDown shrinks the knob and sets
 * _pushed; OnPointerUp uses that flag up and, if the controller is still free, asks it for an
 * animated turn.
 */
#include "game/levels/level048/level048_button.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/levels/level048/level048_controller.hpp"

namespace Game::Levels::Level048 {

ROOMLOCK_REGISTER_COMPONENT(Level048Button, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("controller", &Level048Button::controller);
    t.Field("circleId", &Level048Button::circleId);
});

void Level048Button::Awake() {
    CacheBehaviour::Awake();
    // The x scale stands for all axes, since the knob is scaled by a single number from here on.
    _restScale = _transform->localScale().x;
}

void Level048Button::OnPointerDown(const engine::PointerEventData&) {
    const Level048Controller* owner = controller.Get();
    if (!owner || owner->Blocked()) return;
    // Ends a grow-back still running from the last release, which would work against the shrink.
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    engine::tween::Scale(*_transform, PRESSED_SCALE * _restScale, SCALE_SECONDS);
    _pushed = true;
}

void Level048Button::OnPointerUp(const engine::PointerEventData&) {
    const bool pushed = _pushed;
    // Cleared before the checks, so each press is good for one release at most. A press made while
    // the board was blocked never set it, so letting go later turns nothing.
    _pushed = false;
    Level048Controller* owner = controller.Get();
    if (!pushed || !owner || owner->Blocked()) return;
    _lastPitch = world().random().Range(MIN_PITCH, MAX_PITCH);
    if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound("Rotate", 1.0f, _lastPitch);
    engine::tween::Scale(*_transform, _restScale, SCALE_SECONDS);
    owner->RotateCircle(circleId, false);
}

}  // namespace Game::Levels::Level048
