// The base of every piece the finger turns about its centre: wheels, dials, valves, rings.
//
// The piece turns its own object about z. On each drag it takes the rotation it had at the press
// plus the angle the pointer has swept around the object's world position since the press, brought
// into 0..360 (the requested angle). Then:
//   - with `limitRotation`, the angle set is the requested one limited to limitMin..limitMax
//     degrees around `limitZeroAngle` (signed, -180..180);
//   - a step that turns the wrong way for `direction` is ignored: Counterclockwise pieces refuse
//     steps that turn clockwise (negative degrees), Clockwise pieces the opposite;
//   - a step of 60 degrees or more between two drag events is ignored (the pointer crossed the
//     centre, or the requested angle jumped past the limits).
// Steps are measured from the current rotation to the requested angle, and the turning sense also
// against the previous requested angle; at the press that is the piece's own rotation.
//
// Rooms derive from it and react through the hooks, which are empty here: OnPointerDownEvent (at
// the end of pointer down), OnRotateEvent (after each accepted step), OnPointerUpEvent (on pointer
// up, first). A room that overrides Start, OnEnable, OnDisable or Update calls the base first.
//
// Sounds: `onRotateSound` is a movement-driven sound fed with a tenth of each step's degrees;
// with `playTickSound`, `onTickSound` plays whenever the piece has turned more than 20 degrees from
// the last tick (checked every frame).
#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/object.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Behaviours {

class RotateBehaviour : public CacheBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Allowed turning sense.
    enum class Direction { Any = 0, Clockwise = 1, Counterclockwise = 2 };

    static constexpr float TICK_DEGREES = 20.0f;
    static constexpr float MAX_STEP_DEGREES = 60.0f;

    // Abstract: rooms derive from it.
    ~RotateBehaviour() override = 0;

    Direction direction = Direction::Any;
    bool limitRotation = false;
    // Range in degrees relative to limitZeroAngle, each in -180..180.
    float limitMin = 0;
    float limitMax = 0;
    // The angle that counts as 0 for the limits and for GetNormalizedAngle.
    float limitZeroAngle = 0;
    // Movement sound; empty for none.
    std::string onRotateSound;
    // Played every 20 degrees turned, when playTickSound is set.
    std::string onTickSound;
    bool playTickSound = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // The signed angle of the own z rotation from limitZeroAngle, -180..180.
    float GetNormalizedAngle() const;

    // The own z rotation: z of the local rotation as Euler angles, 0..360.
    float ownAngle() const;
    Managers::AudioManager::SoundController* rotateSoundController() const { return _rotateSoundController.Get(); }

protected:
    virtual void OnPointerDownEvent() {}
    virtual void OnPointerUpEvent() {}
    virtual void OnRotateEvent() {}

    // Brought into 0..360 (the remainder that never goes negative); infinities and NaN give 0.
    static float NormalizeAngle(float angle);

    engine::Camera* camera();

    engine::Weak<engine::Camera> _camera;
    // Own z rotation at pointer down.
    float _startAngle = 0;
    // Pointer angle at pointer down and at the last drag step.
    float _pointerDownAngle = 0;
    float _pointerDragAngle = 0;
    // Reference for the turning-sense test: the last requested angle.
    float _previousAngle = 0;
    // Own z rotation at the last tick.
    float _lastTickAngle = 0;
    engine::Weak<Managers::AudioManager::SoundController> _rotateSoundController;

private:
    // The angle of the line from the pointer to the object's world position, degrees, -180..180.
    float GetAngle(engine::Vec2 eventScreenPosition);
    // `angle` limited to min..max degrees around zeroAngle, in 0..360.
    static float ClampRotation(float angle, float min, float max, float zeroAngle);
    void TakeRotateSound();

    bool _started = false;
};

}  // namespace Game::Behaviours
