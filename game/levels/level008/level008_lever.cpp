/*
 * Raises a gate frame by frame while the lever is held at the right angle. Pointer events only set
 * `_held` and handle the spring-back; Update does the lifting, starts or stops the looping sound
 * and detects the end. `_solved` stops further lifting after that.
 */
#include "game/levels/level008/level008_lever.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level008/level008_gate_model.hpp"

namespace Game::Levels::Level008 {

using Managers::AudioManager;

ROOMLOCK_REGISTER_COMPONENT(Level008Lever, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::RotateBehaviour>{});
    t.Field("gate", &Level008Lever::gate);
    t.Field("minGateY", &Level008Lever::minGateY);
    t.Field("maxGateY", &Level008Lever::maxGateY);
    t.Field("_hint", &Level008Lever::_hint);
});

void Level008Lever::OnPointerDownEvent() {
    _held = true;
    // Stops a spring-back still running from the last release, which would fight the finger.
    engine::tween::ManagerOf(*this).StopAll(transform());
}

void Level008Lever::OnPointerUpEvent() {
    _held = false;
    StopGateSound();
    // Shortest matters here: from 290 the lever turns 70 degrees on through 360 instead of 290
    // degrees back.
    engine::tween::TurnZ(transform(), 0.0f, RETURN_TIME, engine::tween::TurnMode::Shortest, engine::tween::Space::Local);
}

void Level008Lever::OnDisable() {
    RotateBehaviour::OnDisable();
    // Disabling can come while the finger is still down, so the hold is cleared here without
    // waiting for a release.
    _held = false;
    StopGateSound();
}

void Level008Lever::Update() {
    RotateBehaviour::Update();
    engine::Transform* lifted = gate.Get();
    if (_solved || !_held || !lifted) return;
    if (!Level008GateModel::InWindow(ownAngle())) {
        StopGateSound();
        return;
    }
    engine::Vec3 at = lifted->localPosition();
    at.y = Level008GateModel::Rise(at.y, world().time().deltaTime, minGateY, maxGateY);
    lifted->SetLocalPosition(at);
    // With maxGateY at 3 the gate counts as open from 2.5, so it normally ends short of the top.
    if (!Level008GateModel::IsOpen(at.y, maxGateY)) {
        StartGateSound();
        return;
    }
    _solved = true;
    SetEnabled(false);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    OpenLevelDoor();
}

void Level008Lever::StartGateSound() {
    // Update calls this on each lifting frame; a live handle means the loop is already playing.
    if (_gateSound) return;
    if (AudioManager* audio = AudioManager::Instance()) _gateSound = audio->PlaySound(GATE_SOUND, true, 1.0f);
}

void Level008Lever::StopGateSound() {
    AudioManager::SoundController* sound = _gateSound.Get();
    // Forgotten even when the checks below return early, so the next StartGateSound can begin a
    // new loop.
    _gateSound.Reset();
    // The controller may have gone back to the pool and be playing something else by now.
    if (!sound || sound->GetName() != GATE_SOUND) return;
    sound->SetLoop(false);
    sound->Stop();
}

}  // namespace Game::Levels::Level008
