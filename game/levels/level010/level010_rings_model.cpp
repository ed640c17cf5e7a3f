/*
 * Holds the pull rings' arithmetic as pure functions of their arguments, so the ring and the
 * controller share one definition of "pulled".
 */
#include "game/levels/level010/level010_rings_model.hpp"

#include <algorithm>
#include <cmath>

namespace Game::Levels::Level010 {

float Level010RingsModel::Pull(float pressY, float movement, engine::Vec2 moveBorder) {
    return std::clamp(pressY + movement, std::min(moveBorder.x, moveBorder.y), std::max(moveBorder.x, moveBorder.y));
}

bool Level010RingsModel::Counts(float y, engine::Vec2 moveBorder) {
    // The small extra keeps float rounding from rejecting a ring exactly at the tolerance, such as
    // -0.9 for a bottom of -1.
    return std::fabs(y - moveBorder.x) <= BOTTOM_TOLERANCE + 1e-5f;
}

float Level010RingsModel::ReturnTime(float defaultY, float y) {
    return std::max(0.0f, (defaultY - y) * RETURN_SECONDS_PER_UNIT);
}

bool Level010RingsModel::AllPulled(const std::vector<bool>& counts) {
    // all_of is true for an empty list, hence the separate check.
    return !counts.empty() && std::all_of(counts.begin(), counts.end(), [](bool c) { return c; });
}

}  // namespace Game::Levels::Level010
