/*
 * Turns the lever to the pointer's angle about its own position until the turn passes the pulled
 * threshold. `_activated` then latches, later drags are ignored, and the lever settles on its
 * edge, where its arrival opens the door. A release before that swings it upright. `_return` holds
 * whichever of these two tweens was started last, and the change in angle between drag events
 * drives the sound.
 */
#include "game/levels/level003/level003_handle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level003/level003_lever_model.hpp"

namespace Game::Levels::Level003 {

using Managers::AudioManager;
using engine::tween::Space;
using engine::tween::TurnMode;

ROOMLOCK_REGISTER_COMPONENT(Level003Handle, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("edgesAngles", &Level003Handle::edgesAngles);
    t.Field("_hint", &Level003Handle::_hint);
});

void Level003Handle::Start() {
    CacheBehaviour::Start();
    _camera = engine::Camera::Main(world());
    _activated = false;
    if (AudioManager* audio = AudioManager::Instance()) {
        // The manager or the sound may be absent. The lever then works silently, since later uses
        // test the weak reference.
        if (AudioManager::SoundController* sound = audio->PerformSoundController("Drag")) {
            sound->SetPlayOnMove(true);
            _dragSoundController = sound;
        }
    }
    _pull.Show();
}

void Level003Handle::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

void Level003Handle::OnDisable() {
    CacheBehaviour::OnDisable();
    if (AudioManager::SoundController* sound = _dragSoundController.Get()) {
        // A disable in mid-drag may come without a pointer-up, so the speed is zeroed here as
        // well.
        sound->SetMoveSpeed(0);
        sound->ResetOnMoveComplete();
    }
}

void Level003Handle::SetDragSpeed(float speed) {
    _dragSpeed = speed;
    if (AudioManager::SoundController* sound = _dragSoundController.Get()) sound->SetMoveSpeed(speed);
}

float Level003Handle::PointerAngle(const engine::PointerEventData& eventData) {
    // Looked up again if the camera found in Start is gone. With no camera at all the raw event
    // position stands in for the world point.
    if (!_camera) _camera = engine::Camera::Main(world());
    const engine::Camera* camera = _camera.Get();
    const engine::Vec2 pointer =
        camera ? camera->ScreenToWorldPoint({eventData.position, 0}).XY() : eventData.position;
    return Level003LeverModel::PointerAngle(_transform->position().XY(), pointer);
}

// This angle is not clamped, while OnDrag stores clamped ones. With edges of +-80, a press at 100
// makes the first difference 20, which the speed limit cuts to 1.
void Level003Handle::OnPointerDown(const engine::PointerEventData& eventData) { _prevAngle = PointerAngle(eventData); }

void Level003Handle::OnDrag(const engine::PointerEventData& eventData) {
    if (_activated) return;
    // Clamped before the pulled test, so the edges must lie beyond about 73.7 degrees for a pull
    // to count. At 80 the quaternion's z is sin 40 = 0.64, past 0.6.
    const float angle = Level003LeverModel::Clamp(PointerAngle(eventData), edgesAngles);
    // A swing back still running would overwrite the angle set next.
    _return.Stop();
    _transform->SetLocalEulerAngles({0, 0, angle});

    if (Level003LeverModel::IsPulled(angle)) {
        _activated = true;
        MarkHintSolved(_hint);
        _pull.PutAway();
        // Must come before the settling tween is created, or it would stop that one too.
        engine::tween::ManagerOf(*this).StopAll(*_transform);
        // Pulled down it stays down: it settles on its edge and the door opens.
        _return = engine::tween::TurnZ(*_transform, Level003LeverModel::PulledRest(angle, edgesAngles), RETURN_DELAY,
                                       TurnMode::Exact, Space::Local)
                      .WithEasing(engine::Easing::CubicOut)
                      .WhenFinished([] { OpenLevelDoor(); });
        if (AudioManager::SoundController* sound = _dragSoundController.Get()) sound->SetPlayOnMove(false);
    }
    // Degrees turned since the last event, not divided by time: 0.4 degrees gives 0.4, and 5
    // degrees gives 1.
    SetDragSpeed(std::clamp(std::fabs(angle - _prevAngle), 0.0f, 1.0f));
    _prevAngle = angle;
}

void Level003Handle::OnPointerUp(const engine::PointerEventData&) {
    // After a pull the settling tween is left to finish, because its end opens the door.
    if (!_activated) {
        // No new grip while it swings back.
        SwitchCollidersOff(gameObject());
        // Let go at 60 degrees, z is sin 30 = 0.5, so the swing takes 0.5 * 0.0125 * 57.3, about
        // 0.36 s.
        const float returnTime = Level003LeverModel::ReturnTimeOfQuaternionZ(_transform->localRotation().z);
        _return.Stop();
        _return = engine::tween::TurnZ(*_transform, 0.0f, returnTime, TurnMode::Exact, Space::Local)
                      .WhenFinished(Owned(*this, [this] {
                          if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(true);
                      }));
    }
    SetDragSpeed(0);
}

}  // namespace Game::Levels::Level003
