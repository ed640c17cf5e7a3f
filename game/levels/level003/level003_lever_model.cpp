#include "game/levels/level003/level003_lever_model.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::Levels::Level003 {

namespace {
constexpr float LEVER_DEGREES_PER_RADIAN = 180.0f / std::numbers::pi_v<float>;
}

float Level003LeverModel::PointerAngle(engine::Vec2 pivot, engine::Vec2 pointer) {
    const engine::Vec2 d = pointer - pivot;
    float angle = std::atan2(d.y, d.x) * LEVER_DEGREES_PER_RADIAN - 90.0f;
    // Into (-180, 180]: below the pivot on the left reads as a full turn left, on the right as a
    // full turn right, so a finger pulled straight down takes the lever down on its side.
    if (angle <= -180.0f) angle += 360.0f;
    return angle;
}

float Level003LeverModel::Clamp(float angle, engine::Vec2 edges) {
    // A template with the edges the wrong way round still gets a lever that stays between them.
    const float low = std::min(edges.x, edges.y);
    const float high = std::max(edges.x, edges.y);
    return std::clamp(angle, low, high);
}

// For a turn about z alone, the quaternion's z is the sine of half the angle.
float Level003LeverModel::QuaternionZ(float angle) { return std::sin(angle / LEVER_DEGREES_PER_RADIAN * 0.5f); }

bool Level003LeverModel::IsPulled(float angle) { return std::fabs(QuaternionZ(angle)) > PULLED_QUATERNION_Z; }

float Level003LeverModel::PulledRest(float angle, engine::Vec2 edges) {
    return angle < 0 ? std::min(edges.x, edges.y) : std::max(edges.x, edges.y);
}

float Level003LeverModel::ReturnTime(float angle) { return ReturnTimeOfQuaternionZ(QuaternionZ(angle)); }

float Level003LeverModel::ReturnTimeOfQuaternionZ(float z) {
    return std::fabs(z) * RETURN_SECONDS_PER_DEGREE * LEVER_DEGREES_PER_RADIAN;
}

}  // namespace Game::Levels::Level003
