/*
 * Stateless angle and height rules for the lever and gate.
 */
#include "game/levels/level008/level008_gate_model.hpp"

#include <algorithm>
#include <cmath>

namespace Game::Levels::Level008 {

bool Level008GateModel::InWindow(float angle) {
    if (!std::isfinite(angle)) return false;
    // Floor also handles negative turns: -70 becomes 290, and so does 650.
    const float a = angle - std::floor(angle / 360.0f) * 360.0f;
    return a >= WINDOW_MIN && a <= WINDOW_MAX;
}

float Level008GateModel::Rise(float gateY, float deltaTime, float minGateY, float maxGateY) {
    // std::clamp needs its lower bound first, so the limits are ordered here and may be given
    // either way round.
    return std::clamp(gateY + RISE_SPEED * deltaTime, std::min(minGateY, maxGateY), std::max(minGateY, maxGateY));
}

}  // namespace Game::Levels::Level008
