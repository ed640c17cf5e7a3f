/*
 * Lets the player drag a gear up its slot and turns the steps of a running spring into gear
 * angles, gate height and sound. The pointer handlers keep `_held` and `_falling`, which AtTop
 * combines with the position in the slot, while RotateGear applies a step that its caller has
 * worked out. Once a step reports the gate open, `_levelComplete` stays set and blocks new drags,
 * further turns and the drop of the gate.
 */
#include "game/levels/level032/level032_gear.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"

namespace Game::Levels::Level032 {

ROOMLOCK_REGISTER_COMPONENT(Level032Gear, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("gear", &Level032Gear::gear);
    t.Field("gearShadow", &Level032Gear::gearShadow);
    t.Field("gateGear", &Level032Gear::gateGear);
    t.Field("gate", &Level032Gear::gate);
    t.Field("_hint", &Level032Gear::_hint);
});

namespace {
// Adds to the present angle instead of setting one, so each part keeps the angle it was placed at
// as its starting point. A missing part is skipped.
void TurnZ(const engine::Weak<engine::Transform>& part, float degrees) {
    if (engine::Transform* at = part.Get()) {
        engine::Vec3 angles = at->localEulerAngles();
        angles.z += degrees;
        at->SetLocalEulerAngles(angles);
    }
}
}  // namespace

void Level032Gear::Start() {
    DragBehaviour::Start();
    _rotateSoundController = TakeSound("Rotate");
    _gateSoundController = TakeSound("Gate");
}

// Brings both sounds to speed 0 and clears the references, so a later RotateGear or Stop finds no
// sound to drive.
void Level032Gear::OnDisable() {
    for (auto* sound : {_rotateSoundController.Get(), _gateSoundController.Get()})
        if (sound) {
            sound->SetMoveSpeed(0);
            sound->ResetOnMoveComplete();
        }
    _rotateSoundController.Reset();
    _gateSoundController.Reset();
    DragBehaviour::OnDisable();
}

// Gives null when there is no audio manager or no controller for the name; each use checks for
// that, so the gears also work in silence. With play-on-move set, RotateGear and Stop steer the
// sound through its move speed alone.
Managers::AudioManager::SoundController* Level032Gear::TakeSound(const char* name) {
    Managers::AudioManager* audio = Managers::AudioManager::Instance();
    if (!audio) return nullptr;
    Managers::AudioManager::SoundController* sound = audio->PerformSoundController(name);
    if (sound) sound->SetPlayOnMove(true);
    return sound;
}

void Level032Gear::OnPointerDown(const engine::PointerEventData& eventData) {
    // A press refused here leaves `_held` false, so the drag and release events that follow it are
    // ignored too.
    if (_falling || _levelComplete) return;
    _held = true;
    DragBehaviour::OnPointerDown(eventData);
}

void Level032Gear::OnDrag(const engine::PointerEventData& eventData) {
    if (!_held) return;
    DragBehaviour::OnDrag(eventData);
}

void Level032Gear::OnPointerUpEvent() {
    if (!_held) return;
    // Cleared before the completion check: a gear let go after the gate has opened is no longer
    // held, yet stays where it is instead of falling.
    _held = false;
    if (_levelComplete) return;
    engine::Transform* target = dragTarget.Get();
    if (!target) return;
    _falling = true;
    // `verticalLimits.x` is the bottom of the slot. The fall takes FALL_TIME from any height, so a
    // gear let go halfway falls at half the average speed of one let go at the top.
    engine::tween::MoveAxis(*target, engine::tween::Axis::Y, verticalLimits.x, FALL_TIME, engine::tween::Space::Local)
        .WhenFinished(Owned(*this, [this] { _falling = false; }));
}

// The position alone is not enough: a gear just let go at the top still stands there for a moment
// but no longer drives the gate.
bool Level032Gear::AtTop() const { return _held && !_falling && GetVerticalPosition() == Position::Top; }

void Level032Gear::RotateGear(const Puzzles::WindUpGateModel::StepResult& step, float gateHeight) {
    if (_levelComplete) return;
    TurnZ(gear, step.gearDegrees);
    TurnZ(gearShadow, step.gearDegrees);
    // A gate gear angle other than 0 means that the gears meshed in this step. `gateHeight` is the
    // gate's new local y, not an amount to add. Without mesh the gate stays where it is and only
    // its sound is slowed to 0.
    if (step.gateGearDegrees != 0.0f) {
        TurnZ(gateGear, step.gateGearDegrees);
        if (engine::Transform* lifted = gate.Get()) {
            engine::Vec3 at = lifted->localPosition();
            at.y = gateHeight;
            lifted->SetLocalPosition(at);
        }
        if (auto* sound = _gateSoundController.Get()) sound->SetMoveSpeed(1.0f);
    } else if (auto* sound = _gateSoundController.Get()) {
        sound->SetMoveSpeed(0.0f);
    }
    if (auto* sound = _rotateSoundController.Get()) sound->SetMoveSpeed(1.0f);
    if (step.opened) {
        // Set first, so that no later step turns the gears and DropGate cannot bring the open gate
        // down again.
        _levelComplete = true;
        // Replaces the speed of 1 that both sounds were given earlier in this same call.
        if (auto* sound = _gateSoundController.Get()) sound->SetMoveSpeed(STOPPED_SOUND_SPEED);
        if (auto* sound = _rotateSoundController.Get()) sound->SetMoveSpeed(STOPPED_SOUND_SPEED);
        MarkHintSolved(_hint);
        SwitchCollidersOff(gameObject());
        OpenLevelDoor();
    }
}

void Level032Gear::Stop() {
    PlayLevelSound("StopRotation");
    if (auto* sound = _rotateSoundController.Get()) sound->SetMoveSpeed(STOPPED_SOUND_SPEED);
    if (auto* sound = _gateSoundController.Get()) sound->SetMoveSpeed(STOPPED_SOUND_SPEED);
}

// Brings the gate down in the same DROP_TIME from any height: 0.3 s from local y 4 as well as from
// 0.5. The in-expo easing starts slowly and ends fast, like a fall.
void Level032Gear::DropGate() {
    if (_levelComplete) return;
    if (engine::Transform* lifted = gate.Get())
        engine::tween::MoveAxis(*lifted, engine::tween::Axis::Y, 0.0f, DROP_TIME, engine::tween::Space::Local)
            .WithEasing(engine::Easing::ExpoIn);
}

// `gearShadow` is not required, since TurnZ passes over a missing part.
void Level032Gear::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("gear", gear);
    check.Require("gateGear", gateGear);
    check.Require("gate", gate);
    RequireStepHint(check, _hint);
}

}  // namespace Game::Levels::Level032
