// The base of every piece the finger slides: a lever on a rail, a plank, a chain, a puzzle block.
//
// The piece moves `dragTarget` (often its own transform) by the pointer's world displacement since
// the press, added to where the target was at the press, each axis limited to its range:
// `horizontalLimits` (x: minimum, y: maximum) for local x, `verticalLimits` for local y. With
// `dragDirection` Horizontal the target keeps its y, with Vertical its x (the kept value is not
// limited). z never changes. Without a `dragTarget` drags are ignored.
//
// Rooms derive from it and react through the hooks, which are empty here:
//   OnPointerDownEvent      on pointer down, before anything is recorded
//   OnPointerDownLateEvent  on pointer down, after the start positions are recorded
//   OnDragEvent             after each drag step has moved the target
//   OnPointerUpEvent        on pointer up, first
// A room that overrides Start, OnEnable or OnDisable calls the base version first.
// GetHorizontalPosition() / GetVerticalPosition() say which end of its range the target is at,
// within `deltaPosition`.
//
// Movement sound: with `onDragSound` set the piece takes a movement-driven controller from the sound
// manager before its first frame and reports the distance the target moved on every drag step
// (times `dragSoundSpeedMultiply`), 0 on release; when disabled it lets the controller go (it
// returns to the pool once silent) and takes a new one when enabled again.
#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Behaviours {

class DragBehaviour : public CacheBehaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Axes that may change.
    enum class Direction { Vertical = 0, Horizontal = 1, Both = 2 };
    // Where the target is within a range.
    enum class Position { Left = 0, Right = 1, Top = 2, Bottom = 3, Middle = 4 };

    // Abstract: rooms derive from it.
    ~DragBehaviour() override = 0;

    // Tolerance for reporting an end of a range.
    float deltaPosition = 0.1f;
    // Allowed local y (x: minimum, y: maximum) and local x.
    engine::Vec2 verticalLimits{};
    engine::Vec2 horizontalLimits{};
    engine::Weak<engine::Transform> dragTarget;
    Direction dragDirection = Direction::Vertical;
    // Movement sound; empty for none.
    std::string onDragSound;
    // World distance of one drag step to sound speed.
    float dragSoundSpeedMultiply = 20.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // Left when the target's local x is within deltaPosition of the minimum, Right within
    // deltaPosition of the maximum, else Middle (also without a target).
    Position GetHorizontalPosition() const;
    // Bottom / Top / Middle for local y in the same way.
    Position GetVerticalPosition() const;

    // The sound controller held for the movement sound (none without one).
    Managers::AudioManager::SoundController* dragSoundController() const { return _dragSoundController.Get(); }

protected:
    virtual void OnPointerUpEvent() {}
    virtual void OnPointerDownEvent() {}
    virtual void OnPointerDownLateEvent() {}
    virtual void OnDragEvent() {}

    // The main camera taken before the first frame (looked up again if it has gone).
    engine::Camera* camera();

    // World position of the pointer at pointer down.
    engine::Vec3 _tapPosition{};
    // Local position of dragTarget at pointer down.
    engine::Vec3 _targetInitialPosition{};
    // World position of the pointer at the last drag step.
    engine::Vec3 _dragPosition{};
    // Local position set at the last drag step; (0, 0, 0) before the first.
    engine::Vec3 _targetPosition{};
    // World position of dragTarget used for the sound speed.
    engine::Vec3 _previousPosition{};
    engine::Weak<engine::Camera> _camera;
    engine::Weak<Managers::AudioManager::SoundController> _dragSoundController;

private:
    void TakeDragSound();
    void CheckLimits(const char* field, engine::Vec2 limits) const;
    engine::Vec3 ScreenToWorld(engine::Vec2 screenPosition);

    bool _started = false;
};

}  // namespace Game::Behaviours
