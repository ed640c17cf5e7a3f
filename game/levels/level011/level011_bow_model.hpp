// The rules of room 11's bow, apart from input and tweens. Angles are degrees about z from the
// +x axis, counter-clockwise; screen units are the pointer's pixels.
//   AimAngle      the aim after a vertical drag: the angle at the press plus 0.1 degree per screen
//                 unit moved up (down turns it the other way), kept within the limits (x: lowest,
//                 y: highest)
//   FlightEnd     where an arrow shot from `origin` at `angle` stops: 10 units along the aim
//   SegmentHits   whether the straight piece a..b touches the rectangle; the arrow is tested piece
//                 by piece between two frames, so a fast arrow cannot jump over a thin rope
//   HittingAngle  the first aim within the limits (in steps of `step`) whose flight touches the
//                 rectangle, if any: what proves a layout can be solved
#pragma once

#include <optional>

#include "engine/core/math.hpp"

namespace Game::Levels::Level011 {

struct Level011BowModel {
    static constexpr float DEGREES_PER_SCREEN_UNIT = 0.1f;
    static constexpr float FLIGHT_DISTANCE = 10.0f;
    static constexpr float FLIGHT_TIME = 0.3f;

    static float AimAngle(float pressAngle, float verticalMove, engine::Vec2 limits);
    static engine::Vec2 FlightEnd(engine::Vec2 origin, float angle);
    static bool SegmentHits(engine::Vec2 a, engine::Vec2 b, const engine::Rect& rect);
    static std::optional<float> HittingAngle(engine::Vec2 origin, const engine::Rect& rect, engine::Vec2 limits,
                                             float step = 0.25f);
};

}  // namespace Game::Levels::Level011
