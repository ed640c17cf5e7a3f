/*
 * Turns pointer events into limited movement of a target and feeds the movement sound. Pointer
 * down records the start positions, each drag step computes the new local position from those
 * records rather than from the previous step, and pointer up silences the sound. The sound
 * controller is held through a weak handle that Start or OnEnable fills and OnDisable empties, so
 * code using it checks it first.
 */
#include "game/toolkit/drag_behaviour.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "game/toolkit/math_helper.hpp"

namespace Game::Behaviours {

using Managers::AudioManager;

ROOMLOCK_REGISTER_ENUM(DragBehaviour::Direction, [](auto& e) {
    e.Value("Vertical", DragBehaviour::Direction::Vertical);
    e.Value("Horizontal", DragBehaviour::Direction::Horizontal);
    e.Value("Both", DragBehaviour::Direction::Both);
});

ROOMLOCK_REGISTER_ENUM(DragBehaviour::Position, [](auto& e) {
    e.Value("Left", DragBehaviour::Position::Left);
    e.Value("Right", DragBehaviour::Position::Right);
    e.Value("Top", DragBehaviour::Position::Top);
    e.Value("Bottom", DragBehaviour::Position::Bottom);
    e.Value("Middle", DragBehaviour::Position::Middle);
});

// Abstract: templates name the rooms' derived pieces, which inherit these fields.
ROOMLOCK_REGISTER_COMPONENT(DragBehaviour, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("deltaPosition", &DragBehaviour::deltaPosition);
    t.Field("verticalLimits", &DragBehaviour::verticalLimits);
    t.Field("horizontalLimits", &DragBehaviour::horizontalLimits);
    t.Field("dragTarget", &DragBehaviour::dragTarget);
    t.Field("dragDirection", &DragBehaviour::dragDirection);
    t.Field("onDragSound", &DragBehaviour::onDragSound);
    t.Field("dragSoundSpeedMultiply", &DragBehaviour::dragSoundSpeedMultiply);
});

// A pure virtual destructor still needs a body, because the destructors of derived classes call
// it.
DragBehaviour::~DragBehaviour() = default;

void DragBehaviour::Start() {
    CacheBehaviour::Start();
    _camera = engine::Camera::Main(world());
    _targetPosition = {};
    // Reversed limits are only reported; setup goes on with the values as they are.
    CheckLimits("horizontalLimits", horizontalLimits);
    CheckLimits("verticalLimits", verticalLimits);
    // Until this is set OnEnable takes no sound, so an enable that comes before Start leaves the
    // first controller to the call below.
    _started = true;
    TakeDragSound();
}

void DragBehaviour::OnEnable() {
    CacheBehaviour::OnEnable();
    // Enabled again after a disable let the controller go.
    if (_started) TakeDragSound();
}

void DragBehaviour::OnDisable() {
    CacheBehaviour::OnDisable();
    if (AudioManager::SoundController* sound = _dragSoundController.Get()) {
        // The speed is set to 0 first, so the controller is not left with the speed of an
        // interrupted drag.
        sound->SetMoveSpeed(0);
        sound->ResetOnMoveComplete();
    }
    // The controller goes back to the pool once silent and may then play someone else's sound.
    _dragSoundController.Reset();
}

void DragBehaviour::CheckLimits(const char* field, engine::Vec2 limits) const {
    // Equal limits are accepted and pin that axis to one value.
    if (limits.x <= limits.y) return;
    engine::Log::Error(std::string(TypeName()) + " on " + transform().GetPath() + ": " + field + " has its minimum " +
                       std::to_string(limits.x) + " above its maximum " + std::to_string(limits.y) +
                       "; the target stays between the two");
}

void DragBehaviour::TakeDragSound() {
    // The held-controller check keeps repeated calls from taking a second one. A controller that
    // has gone leaves the handle empty, and the next call may take another.
    if (onDragSound.empty() || _dragSoundController) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (AudioManager::SoundController* sound = audio->PerformSoundController(onDragSound)) {
        sound->SetPlayOnMove(true);
        _dragSoundController = sound;
    }
}

engine::Camera* DragBehaviour::camera() {
    if (!_camera) _camera = engine::Camera::Main(world());
    return _camera.Get();
}

engine::Vec3 DragBehaviour::ScreenToWorld(engine::Vec2 screenPosition) {
    engine::Camera* cam = camera();
    // Without a camera the screen coordinates stand in for world ones, so a drag then moves the
    // target by screen units.
    return cam ? cam->ScreenToWorldPoint({screenPosition, 0}) : engine::Vec3{screenPosition, 0};
}

void DragBehaviour::OnPointerDown(const engine::PointerEventData& eventData) {
    OnPointerDownEvent();
    engine::Transform* target = dragTarget.Get();
    // Without a target the first hook has already run, but nothing is recorded and the late hook
    // is skipped.
    if (!target) return;
    _tapPosition = ScreenToWorld(eventData.position);
    // Local space is kept for computing the move and world space for measuring the sound distance,
    // so the two records are not interchangeable.
    _targetInitialPosition = target->localPosition();
    _previousPosition = target->position();
    OnPointerDownLateEvent();
}

void DragBehaviour::OnDrag(const engine::PointerEventData& eventData) {
    engine::Transform* target = dragTarget.Get();
    if (!target) return;
    _dragPosition = ScreenToWorld(eventData.position);

    // The pointer's world displacement added to the target's local start position.
    float x = MathHelper::ClampBetween(_dragPosition.x + _targetInitialPosition.x - _tapPosition.x, horizontalLimits);
    // Pressed at world y 2 with the target at local y 1, a pointer now at 5 gives 5 + 1 - 2 = 4,
    // which limits (0, 3) cut to 3. Because the start values stay fixed, a pointer that overshoots
    // must come back to 4 before the target leaves the limit.
    float y = MathHelper::ClampBetween(_dragPosition.y + _targetInitialPosition.y - _tapPosition.y, verticalLimits);
    const float z = _targetInitialPosition.z;
    // The locked axis is restored after limiting, so its start value wins even outside the limits.
    // Both passes these two checks untouched.
    if (dragDirection == Direction::Horizontal) y = _targetInitialPosition.y;
    if (dragDirection == Direction::Vertical) x = _targetInitialPosition.x;
    _targetPosition = {x, y, z};

    if (AudioManager::SoundController* sound = _dragSoundController.Get()) {
        // Read before the new position is applied, so the distance covers movement since the
        // previous reading. The first step after a press normally measures 0, and each later one
        // reports the step before it. A distance of 0.05 at the default multiplier gives speed 1.
        const engine::Vec3 current = target->position();
        const float moved = engine::Vec2::Distance(_previousPosition.XY(), current.XY());
        _previousPosition = current;
        sound->SetMoveSpeed(moved * dragSoundSpeedMultiply);
    }

    // Set before the hook, so OnDragEvent and the position queries see the new place.
    target->SetLocalPosition(_targetPosition);
    OnDragEvent();
}

void DragBehaviour::OnPointerUp(const engine::PointerEventData&) {
    OnPointerUpEvent();
    if (AudioManager::SoundController* sound = _dragSoundController.Get()) sound->SetMoveSpeed(0);
}

DragBehaviour::Position DragBehaviour::GetHorizontalPosition() const {
    const engine::Transform* target = dragTarget.Get();
    if (!target) return Position::Middle;
    const float x = target->localPosition().x;
    // With limits (0, 3) and a tolerance of 0.1, x up to 0.1 is Left and x from 2.9 is Right. If
    // the range is so narrow that both tests hold, Left wins because it comes first.
    if (x <= horizontalLimits.x + deltaPosition) return Position::Left;
    if (x >= horizontalLimits.y - deltaPosition) return Position::Right;
    return Position::Middle;
}

DragBehaviour::Position DragBehaviour::GetVerticalPosition() const {
    const engine::Transform* target = dragTarget.Get();
    if (!target) return Position::Middle;
    const float y = target->localPosition().y;
    // The minimum is the Bottom end, and it wins when both ends match.
    if (y <= verticalLimits.x + deltaPosition) return Position::Bottom;
    if (y >= verticalLimits.y - deltaPosition) return Position::Top;
    return Position::Middle;
}

}  // namespace Game::Behaviours
