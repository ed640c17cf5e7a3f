// The rules of room 3's lever, apart from input and tweens. Angles are degrees about z, 0 with the
// lever upright, positive counter-clockwise.
//   PointerAngle  the pointer's angle about the pivot (atan2 of pointer - pivot, minus 90); an angle
//                 below -180 (the pointer below the pivot on the left) reads as 180, so it stays at
//                 the upper edge instead of jumping to the lower one
//   Clamp         within edges (x: largest, y: smallest)
//   IsPulled      the rotation's quaternion z above 0.6: a turn of more than about 73.7 degrees
//   ReturnTime    how long a lever let go at that angle takes to swing back upright (0.0125 s per
//                 degree of twice the quaternion's z; never negative)
#pragma once

#include "engine/core/math.hpp"

namespace Game::Levels::Level003 {

struct Level003LeverModel {
    static constexpr float PULLED_QUATERNION_Z = 0.6f;
    static constexpr float RETURN_SECONDS_PER_DEGREE = 0.0125f;

    static float PointerAngle(engine::Vec2 pivot, engine::Vec2 pointer);
    static float Clamp(float angle, engine::Vec2 edges);
    static float QuaternionZ(float angle);
    static bool IsPulled(float angle);
    static float ReturnTime(float angle);
    // The same from the z of the lever's rotation quaternion (as the transform holds it).
    static float ReturnTimeOfQuaternionZ(float z);
};

}  // namespace Game::Levels::Level003
