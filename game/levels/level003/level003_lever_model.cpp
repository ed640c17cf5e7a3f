/*
 * Pure angle arithmetic without state, so each function depends on its arguments alone.
 */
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
    // A pointer straight above the pivot gives 90 - 90 = 0, one to the left 180 - 90 = 90, and one
    // to the right 0 - 90 = -90.
    float angle = std::atan2(d.y, d.x) * LEVER_DEGREES_PER_RADIAN - 90.0f;
    // A pointer below and to the left at -135 gives -225, which becomes 180 and is later clamped
    // to the upper edge.
    if (angle < -180.0f) angle = 180.0f;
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

bool Level003LeverModel::IsPulled(float angle) { return QuaternionZ(angle) > PULLED_QUATERNION_Z; }

float Level003LeverModel::ReturnTime(float angle) { return ReturnTimeOfQuaternionZ(QuaternionZ(angle)); }

float Level003LeverModel::ReturnTimeOfQuaternionZ(float z) {
    return std::fabs(z) * RETURN_SECONDS_PER_DEGREE * LEVER_DEGREES_PER_RADIAN;
}

}  // namespace Game::Levels::Level003
