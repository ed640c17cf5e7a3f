// Tweens of a transform: move, turn, scale, punch, shake, follow a path. Each starts at once (on
// the next tween step), belongs to the transform (it stops silently when the object is destroyed)
// and returns a handle for easing, delay, loops and callbacks.
//
//   tween::Move(key.transform(), {2, 1, 0}, 0.5f).WithEasing(Easing::BackOut);
//   tween::TurnZ(wheel.transform(), 720, 2.0f);   // two full turns
//   tween::Shake(door.transform(), TransformChannel::Rotation, 8.0f, 0.4f);
#pragma once

#include <vector>

#include "engine/scene/transform.hpp"
#include "engine/tween/transform_channel.hpp"
#include "engine/tween/tween_handle.hpp"

namespace engine {
class TweenManager;
}

namespace engine::tween {

enum class Space { World, Local };
enum class Axis { X, Y, Z };

// How the angles given to Turn are reached.
enum class TurnMode {
    Exact,     // from the current angles to exactly these: 720 from 0 turns twice, -90 turns back
    Shortest,  // to the same direction the short way round (at most 180 degrees per axis)
    By,        // these angles are added to the current ones
};

// The tween system of the transform's world.
TweenManager& ManagerOf(const Component& component);

TweenHandle Move(Transform& transform, Vec3 to, float duration, Space space = Space::World);
// One coordinate only; the others stay free for other code or tweens.
TweenHandle MoveAxis(Transform& transform, Axis axis, float to, float duration, Space space = Space::World);
// Euler angles in degrees, reached as the mode says.
TweenHandle Turn(Transform& transform, Vec3 degrees, float duration, TurnMode mode = TurnMode::Exact,
                 Space space = Space::World);
// The z angle only (2D rotation).
TweenHandle TurnZ(Transform& transform, float degrees, float duration, TurnMode mode = TurnMode::Exact,
                  Space space = Space::World);
// Local scale.
TweenHandle Scale(Transform& transform, Vec3 to, float duration);
TweenHandle Scale(Transform& transform, float to, float duration);

// Springs out by `punch` (local space; degrees for rotation) and swings back around the start,
// ending exactly there. vibrato: swings over the duration; elasticity 0..1: how far past the start.
TweenHandle Punch(Transform& transform, TransformChannel channel, Vec3 punch, float duration, int vibrato = 10,
                  float elasticity = 1.0f);
// Random swings around the start, ending exactly there (local space; degrees for rotation).
// vibrato: swings over the duration; randomness 0..180 degrees; fadeOut: swings shrink to the end.
TweenHandle Shake(Transform& transform, TransformChannel channel, Vec3 strength, float duration, int vibrato = 10,
                  float randomness = 90.0f, bool fadeOut = true);
// A single strength: x and y for position and scale, z for rotation.
TweenHandle Shake(Transform& transform, TransformChannel channel, float strength, float duration, int vibrato = 10,
                  float randomness = 90.0f, bool fadeOut = true);

// From where it is through `points` along straight segments, at constant speed along the length.
TweenHandle MoveAlong(Transform& transform, std::vector<Vec3> points, float duration, Space space = Space::World);

}  // namespace engine::tween
