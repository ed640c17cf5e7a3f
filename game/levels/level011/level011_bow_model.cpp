/*
 * Computes the bow's aim, the arrow's end point and the hit test without touching the scene. The
 * area chains them: the aim gives the end of the flight, and the pieces of that flight are tested
 * against the rope. HittingAngle runs the same chain over a range of aims, testing each flight as
 * one whole segment.
 */
#include "game/levels/level011/level011_bow_model.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::Levels::Level011 {

float Level011BowModel::AimAngle(float pressAngle, float verticalMove, engine::Vec2 limits) {
    const float wanted = pressAngle + verticalMove * DEGREES_PER_SCREEN_UNIT;
    // From 45, a move of 500 units up asks for 95 and is held at 80 when the limits are 10 and 80.
    return std::clamp(wanted, std::min(limits.x, limits.y), std::max(limits.x, limits.y));
}

engine::Vec2 Level011BowModel::FlightEnd(engine::Vec2 origin, float angle) {
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    return {origin.x + FLIGHT_DISTANCE * std::cos(radians), origin.y + FLIGHT_DISTANCE * std::sin(radians)};
}

bool Level011BowModel::SegmentHits(engine::Vec2 a, engine::Vec2 b, const engine::Rect& rect) {
    // Clip the segment's parameter range against each pair of the rectangle's sides.
    float low = 0.0f;
    // `low` to `high` is the share of the segment, 0 at `a` and 1 at `b`, that lies within the
    // sides checked so far.
    float high = 1.0f;
    const float start[2] = {a.x, a.y};
    const float delta[2] = {b.x - a.x, b.y - a.y};
    const float minimum[2] = {rect.x, rect.y};
    const float maximum[2] = {rect.x + rect.width, rect.y + rect.height};
    for (int axis = 0; axis < 2; ++axis) {
        // Hardly any movement on this axis, so dividing would blow up. The start alone decides:
        // outside the sides is a miss, inside leaves the range as it is.
        if (std::abs(delta[axis]) < 1e-7f) {
            if (start[axis] < minimum[axis] || start[axis] > maximum[axis]) return false;
            continue;
        }
        float t0 = (minimum[axis] - start[axis]) / delta[axis];
        float t1 = (maximum[axis] - start[axis]) / delta[axis];
        // A segment running in the negative direction meets the maximum side first.
        if (t0 > t1) std::swap(t0, t1);
        low = std::max(low, t0);
        high = std::min(high, t1);
        // From (0,0) to (2,2) against x 1 to 2 and y 0 to 0.5, x allows 0.5 to 1 and y 0 to 0.25,
        // so nothing is left: a miss. Equal ends pass, so a mere touch counts.
        if (low > high) return false;
    }
    return true;
}

std::optional<float> Level011BowModel::HittingAngle(engine::Vec2 origin, const engine::Rect& rect, engine::Vec2 limits,
                                                    float step) {
    const float lowest = std::min(limits.x, limits.y);
    const float highest = std::max(limits.x, limits.y);
    // A step of zero or less would never reach the upper limit.
    if (step <= 0.0f) return std::nullopt;
    // The slack keeps rounding in the repeated additions from skipping the highest aim.
    for (float angle = lowest; angle <= highest + 1e-4f; angle += step)
        if (SegmentHits(origin, FlightEnd(origin, angle), rect)) return angle;
    return std::nullopt;
}

}  // namespace Game::Levels::Level011
