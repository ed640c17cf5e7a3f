// Small helpers for room logic: which way a swipe went, and a clamp that accepts its ends in
// either order.
#pragma once

#include "engine/core/math.hpp"

namespace Game {

class MathHelper {
public:
    enum class SwipeDirection { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

    MathHelper() = delete;

    // An angle in degrees (0..360) to a direction: DOWN for 45..135, RIGHT for 135..225 (above
    // 135), UP for 225..315 (above 225), LEFT for the rest (below 45, above 315, or not a number).
    // Rooms measure the angle from the end of the swipe back to its start (as RotateBehaviour
    // measures pointer angles), so a finger moving down gives about 90.
    static SwipeDirection AngleToDirection(float angle);

    // `value` limited to the range between range.x and range.y, whichever is smaller.
    static float ClampBetween(float value, engine::Vec2 range);
};

}  // namespace Game
