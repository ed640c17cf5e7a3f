/*
 * Checks length before direction: a delta of (60, -90) is about 108 long and points to about -56
 * degrees, so it passes.
 */
#include "game/levels/level005/level005_swipe.hpp"

#include <cmath>
#include <numbers>

namespace Game::Levels::Level005 {

bool Level005Swipe::DropsPicture(engine::Vec2 delta) {
    if (std::hypot(delta.x, delta.y) <= MIN_LENGTH) return false;
    const float angle = std::atan2(delta.y, delta.x) * 180.0f / std::numbers::pi_v<float>;
    return angle > LOWEST_ANGLE && angle < HIGHEST_ANGLE;
}

}  // namespace Game::Levels::Level005
