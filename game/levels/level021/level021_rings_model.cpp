/*
 * Folds ring angles into a signed distance from upright and tests it against a wide tolerance for
 * snapping and a narrow one for being upright.
 */
#include "game/levels/level021/level021_rings_model.hpp"

#include <algorithm>
#include <cmath>

namespace Game::Levels::Level021 {

float Level021RingsModel::FromUpright(float degrees) {
    // NaN and infinity count as furthest from upright, so both tests fail.
    if (!std::isfinite(degrees)) return 180.0f;
    // The remainder keeps its sign: 350 ends as -10, -350 as 10.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

bool Level021RingsModel::Snaps(float degrees) { return std::fabs(FromUpright(degrees)) <= SNAP_DEGREES; }

bool Level021RingsModel::Upright(float degrees) { return std::fabs(FromUpright(degrees)) <= UPRIGHT_DEGREES; }

bool Level021RingsModel::AllUpright(const std::vector<float>& degrees) {
    return !degrees.empty() && std::all_of(degrees.begin(), degrees.end(), [](float d) { return Upright(d); });
}

}  // namespace Game::Levels::Level021
