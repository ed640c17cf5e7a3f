// The rule of room 5's picture: a swipe drops it when it is longer than 100 screen units and points
// downwards, its direction strictly between -150 and -30 degrees (screen y up).
#pragma once

#include "engine/core/math.hpp"

namespace Game::Levels::Level005 {

struct Level005Swipe {
    static constexpr float MIN_LENGTH = 100.0f;
    static constexpr float LOWEST_ANGLE = -150.0f;
    static constexpr float HIGHEST_ANGLE = -30.0f;

    // `delta`: the pointer's screen position now minus at the press.
    static bool DropsPicture(engine::Vec2 delta);
};

}  // namespace Game::Levels::Level005
