// The rules of room 10's pull rings: a ring slides along its slot between moveBorder.x (the
// bottom) and moveBorder.y; it counts as pulled within 0.1 of the bottom; let go above that it
// returns to where it hung (its default height) in 0.2 s per unit of the way back. The door opens
// when every ring counts at once.
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace Game::Levels::Level010 {

struct Level010RingsModel {
    static constexpr float BOTTOM_TOLERANCE = 0.1f;
    static constexpr float RETURN_SECONDS_PER_UNIT = 0.2f;

    // The ring's height for a pointer moved `movement` units up (negative: down) since the press,
    // from `pressY`, kept within the border (either order of its two ends).
    static float Pull(float pressY, float movement, engine::Vec2 moveBorder);
    static bool Counts(float y, engine::Vec2 moveBorder);
    // Seconds back to `defaultY`; never negative.
    static float ReturnTime(float defaultY, float y);

    // Every ring counts (none: false).
    static bool AllPulled(const std::vector<bool>& counts);
};

}  // namespace Game::Levels::Level010
