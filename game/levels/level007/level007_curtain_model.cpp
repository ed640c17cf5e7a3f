/*
 * Maps a sideways drag to a curtain width.
 */
#include "game/levels/level007/level007_curtain_model.hpp"

#include <algorithm>

namespace Game::Levels::Level007 {

float Level007CurtainModel::ScaleFor(float initialScale, float horizontalMovement, bool flip) {
    // From 0.9, a movement of -0.45 gives 0.45, which counts as open; with `flip`, +0.45 does the
    // same.
    const float scale = initialScale + (flip ? -horizontalMovement : horizontalMovement);
    return std::clamp(scale, MIN_SCALE, MAX_SCALE);
}

}  // namespace Game::Levels::Level007
