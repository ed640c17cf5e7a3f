// The rules of room 3's lever, apart from input and tweens. Angles are degrees about z, 0 with the
// lever upright, positive counter-clockwise.
//   PointerAngle  the pointer's angle about the pivot (atan2 of pointer - pivot, minus 90), in
//                 (-180, 180]: below the pivot on the left near 180, on the right near -180, so a
//                 finger pulled straight down turns the lever down on the side it went
//   Clamp         within edges (x: largest, y: smallest)
//   IsPulled      the rotation's quaternion z beyond +-0.6: a turn of more than about 73.7 degrees
//                 either way (the lever is pulled down to the left or to the right)
//   PulledRest    where a pulled lever comes to rest and stays: the edge on its side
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
    static float PulledRest(float angle, engine::Vec2 edges);
    static float ReturnTime(float angle);
    // The same from the z of the lever's rotation quaternion (as the transform holds it).
    static float ReturnTimeOfQuaternionZ(float z);
};

}  // namespace Game::Levels::Level003
