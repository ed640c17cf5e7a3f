// The rule of room 6's ball run: turning the wheel fills a progress from 0 to 1, and the ball sits
// at that fraction of the length of its track, a polyline through the track's points.
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace Game::Levels::Level006 {

struct Level006PathModel {
    // Progress gained per second of turning.
    static constexpr float PROGRESS_PER_SECOND = 0.5f;

    // The progress after one turning step of `deltaTime` seconds, never past 1 (nor below 0).
    static float Advance(float progress, float deltaTime);

    // The point at `fraction` (limited to 0..1) of the polyline's length. One point: that point;
    // none: the origin. Segments of zero length are skipped.
    static engine::Vec2 PointAt(const std::vector<engine::Vec2>& points, float fraction);
};

}  // namespace Game::Levels::Level006
