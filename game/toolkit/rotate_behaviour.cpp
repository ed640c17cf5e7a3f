/*
 * Turns a piece by the angle the pointer sweeps around it. OnPointerDown stores the reference
 * angles, OnDrag derives the requested rotation from them, filters it and writes z, and
 * OnPointerUp silences the movement sound. Update watches the resulting rotation separately, so
 * ticks also follow turns that did not come from a drag. The movement sound's controller is held
 * from Start or a later enable until the next disable.
 */
#include "game/toolkit/rotate_behaviour.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/toolkit/math_helper.hpp"

namespace Game::Behaviours {

using Managers::AudioManager;

ROOMLOCK_REGISTER_ENUM(RotateBehaviour::Direction, [](auto& e) {
    e.Value("Any", RotateBehaviour::Direction::Any);
    e.Value("Clockwise", RotateBehaviour::Direction::Clockwise);
    e.Value("Counterclockwise", RotateBehaviour::Direction::Counterclockwise);
});

// Abstract: templates name the rooms' derived pieces, which inherit these fields.
ROOMLOCK_REGISTER_COMPONENT(RotateBehaviour, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("direction", &RotateBehaviour::direction);
    t.Field("limitRotation", &RotateBehaviour::limitRotation);
    t.Field("limitMin", &RotateBehaviour::limitMin);
    t.Field("limitMax", &RotateBehaviour::limitMax);
    t.Field("limitZeroAngle", &RotateBehaviour::limitZeroAngle);
    t.Field("onRotateSound", &RotateBehaviour::onRotateSound);
    t.Field("onTickSound", &RotateBehaviour::onTickSound);
    t.Field("playTickSound", &RotateBehaviour::playTickSound);
});

namespace {

// The signed angle from `from` to `to` along the short way, -180..180.
float SignedDifference(float from, float to) { return engine::DeltaAngle(from, to); }

// The signed angle of `angle` from `zeroAngle`, -180..180.
float SignedFromZero(float angle, float zeroAngle) {
    // Shifting by half a turn before and after the wrap puts the result on both sides of zero.
    // With zeroAngle 0, 350 gives 170 - 180 = -10 and 10 gives 190 - 180 = 10; exactly 180 comes
    // out as -180.
    return engine::Repeat(angle - zeroAngle - 180.0f, 360.0f) - 180.0f;
}

}  // namespace

// Pure virtual in the header, but derived destructors still call it, so it needs this definition
// to link.
RotateBehaviour::~RotateBehaviour() = default;

void RotateBehaviour::Start() {
    CacheBehaviour::Start();
    _camera = engine::Camera::Main(world());
    if (limitRotation && (limitMin > limitMax || limitMin < -180.0f || limitMax > 180.0f))
        engine::Log::Error(std::string(TypeName()) + " on " + transform().GetPath() + ": the limits " +
                           std::to_string(limitMin) + ".." + std::to_string(limitMax) +
                           " must be an ordered range within -180..180; the angle stays between the two");
    // An OnEnable that runs before this point leaves the sound alone, and Start takes it on the
    // next line.
    _started = true;
    TakeRotateSound();
    _lastTickAngle = ownAngle();
}

void RotateBehaviour::OnEnable() {
    CacheBehaviour::OnEnable();
    // Enabled again after a disable let the controller go.
    if (_started) TakeRotateSound();
}

void RotateBehaviour::OnDisable() {
    CacheBehaviour::OnDisable();
    if (AudioManager::SoundController* sound = _rotateSoundController.Get()) {
        sound->SetMoveSpeed(0);
        sound->ResetOnMoveComplete();
    }
    // The controller goes back to the pool once silent and may then play someone else's sound.
    _rotateSoundController.Reset();
}

// Keeps a controller that is still held, so calling it from both Start and OnEnable does not take
// a second one.
void RotateBehaviour::TakeRotateSound() {
    if (onRotateSound.empty() || _rotateSoundController) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (AudioManager::SoundController* sound = audio->PerformSoundController(onRotateSound)) {
        sound->SetPlayOnMove(true);
        _rotateSoundController = sound;
    }
}

void RotateBehaviour::Update() {
    CacheBehaviour::Update();
    if (!playTickSound) return;
    const float angle = ownAngle();
    // The short-way difference copes with the wrap: from 350 to 12 is 22 degrees and ticks, while
    // exactly 20 does not. The reference then moves to the current angle, so a fast turn gives at
    // most one tick a frame.
    if (std::fabs(SignedDifference(_lastTickAngle, angle)) > TICK_DEGREES) {
        _lastTickAngle = angle;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(onTickSound);
    }
}

float RotateBehaviour::ownAngle() const { return transform().localEulerAngles().z; }

engine::Camera* RotateBehaviour::camera() {
    // Looked up again whenever the held camera is gone.
    if (!_camera) _camera = engine::Camera::Main(world());
    return _camera.Get();
}

float RotateBehaviour::GetAngle(engine::Vec2 eventScreenPosition) {
    engine::Camera* cam = camera();
    const engine::Vec3 pointer = cam ? cam->ScreenToWorldPoint({eventScreenPosition, 0}) : engine::Vec3{eventScreenPosition, 0};
    const engine::Vec3 centre = transform().position();
    // Centre minus pointer, so a pointer below the centre gives 90 and one to its right gives 180.
    // OnDrag uses only the difference of two such angles, so this offset cancels out.
    return std::atan2(centre.y - pointer.y, centre.x - pointer.x) * engine::RAD2DEG;
}

float RotateBehaviour::NormalizeAngle(float angle) {
    if (!std::isfinite(angle)) return 0.0f;
    return engine::Repeat(angle, 360.0f);
}

float RotateBehaviour::ClampRotation(float angle, float min, float max, float zeroAngle) {
    const float r = MathHelper::ClampBetween(SignedFromZero(angle, zeroAngle), {min, max});
    // The two halves add a full turn, which NormalizeAngle takes off again. For angle 200, limits
    // -30..90 and zero 0, the signed angle is -160, limited to -30, and the result is 330.
    return NormalizeAngle(zeroAngle + 180.0f + r + 180.0f);
}

float RotateBehaviour::GetNormalizedAngle() const { return SignedFromZero(ownAngle(), limitZeroAngle); }

void RotateBehaviour::OnPointerDown(const engine::PointerEventData& eventData) {
    _startAngle = ownAngle();
    _pointerDownAngle = GetAngle(eventData.position);
    // The first step's turning sense is judged against where the piece is now.
    _previousAngle = _startAngle;
    // Ticks are counted afresh from the press.
    _lastTickAngle = _startAngle;
    OnPointerDownEvent();
}

void RotateBehaviour::OnDrag(const engine::PointerEventData& eventData) {
    _pointerDragAngle = GetAngle(eventData.position);
    // With the piece at 350 and the pointer going from 80 to 100, this is 370, brought to 10. A
    // pointer passing from 170 to -170 gives 20 for a piece that started at 0.
    const float requested = NormalizeAngle(_pointerDragAngle + _startAngle - _pointerDownAngle);
    const float target = limitRotation ? ClampRotation(requested, limitMin, limitMax, limitZeroAngle) : requested;

    // Measured to the requested angle, not the limited one. With limits 0..90 and the piece at 90,
    // a request of 280 would be limited to 0, but its step of -170 is refused below, so the piece
    // does not jump to the other end.
    const float step = SignedDifference(ownAngle(), requested);
    const float turn = SignedDifference(_previousAngle, requested);
    // Stored even if the step is refused below. A Clockwise piece at 100 refuses a request of 110,
    // then 105 as well, since that is still ahead of it, and follows again at 98.
    _previousAngle = requested;

    if (direction == Direction::Counterclockwise && (turn < 0 || step < 0)) return;
    if (direction == Direction::Clockwise && (turn > 0 || step > 0)) return;
    if (std::fabs(step) >= MAX_STEP_DEGREES) return;

    if (AudioManager::SoundController* sound = _rotateSoundController.Get()) sound->SetMoveSpeed(std::fabs(step / 10.0f));

    const engine::Vec3 euler = transform().localEulerAngles();
    transform().SetLocalEulerAngles({euler.x, euler.y, target});
    OnRotateEvent();
}

void RotateBehaviour::OnPointerUp(const engine::PointerEventData&) {
    OnPointerUpEvent();
    if (AudioManager::SoundController* sound = _rotateSoundController.Get()) sound->SetMoveSpeed(0);
}

}  // namespace Game::Behaviours
