/*
 * Pure arithmetic for the ball's run: one function accumulates clamped progress, the other walks a
 * polyline by length.
 */
#include "game/levels/level006/level006_path_model.hpp"

#include <algorithm>
#include <cmath>

namespace Game::Levels::Level006 {

float Level006PathModel::Advance(float progress, float deltaTime) {
    return std::clamp(progress + PROGRESS_PER_SECOND * deltaTime, 0.0f, 1.0f);
}

engine::Vec2 Level006PathModel::PointAt(const std::vector<engine::Vec2>& points, float fraction) {
    if (points.empty()) return {};
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += (points[i] - points[i - 1]).Length();
    if (total <= 0) return points.front();
    // For (0,0), (3,0), (3,4) and fraction 0.5, total is 7 and left 3.5. The first segment takes
    // 3, and the remaining 0.5 of 4 gives (3,0.5).
    float left = std::clamp(fraction, 0.0f, 1.0f) * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vec2 from = points[i - 1];
        const engine::Vec2 segment = points[i] - from;
        const float length = segment.Length();
        // Coincident points would otherwise risk dividing zero by zero below.
        if (length <= 0) continue;
        if (left <= length) return from + segment * (left / length);
        left -= length;
    }
    // Reached when rounding in the subtractions leaves slightly more than the last segment's
    // length.
    return points.back();
}

}  // namespace Game::Levels::Level006
