/*
 * Keeps one flag per handle, overwritten at each release, so AllTurned goes by the latest angles.
 */
#include "game/levels/level014/level014_handles_model.hpp"

#include <algorithm>
#include <cmath>

namespace Game::Levels::Level014 {

bool Level014HandlesModel::Counts(float signedAngle) {
    // With the tolerance the limit is 54.99, so -55 and 54.995 count, while 54.9 and NaN do not.
    return std::isfinite(signedAngle) && std::abs(signedAngle) >= MIN_TURN - ANGLE_TOLERANCE;
}

bool Level014HandlesModel::Release(std::size_t index, float signedAngle) {
    if (index >= _turned.size()) return false;
    _turned[index] = Counts(signedAngle);
    return _turned[index];
}

bool Level014HandlesModel::AllTurned() const {
    return !_turned.empty() && std::all_of(_turned.begin(), _turned.end(), [](bool turned) { return turned; });
}

}  // namespace Game::Levels::Level014
