#include "game/toolkit/math_helper.hpp"

#include <algorithm>

#include "engine/reflect/registration.hpp"

namespace Game {

// Rooms may keep a direction in a template field.
ROOMLOCK_REGISTER_ENUM(MathHelper::SwipeDirection, [](auto& e) {
    e.Value("LEFT", MathHelper::SwipeDirection::LEFT);
    e.Value("RIGHT", MathHelper::SwipeDirection::RIGHT);
    e.Value("UP", MathHelper::SwipeDirection::UP);
    e.Value("DOWN", MathHelper::SwipeDirection::DOWN);
});

MathHelper::SwipeDirection MathHelper::AngleToDirection(float angle) {
    // Every comparison with NaN is false: NaN ends as LEFT.
    if (angle >= 45.0f && angle <= 135.0f) return SwipeDirection::DOWN;
    if (angle >= 135.0f && angle <= 225.0f) return SwipeDirection::RIGHT;
    if (angle >= 225.0f && angle <= 315.0f) return SwipeDirection::UP;
    return SwipeDirection::LEFT;
}

float MathHelper::ClampBetween(float value, engine::Vec2 range) {
    return std::clamp(value, std::min(range.x, range.y), std::max(range.x, range.y));
}

}  // namespace Game
