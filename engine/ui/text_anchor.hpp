// Where text sits in its rectangle, and where a layout group gathers its children: one of nine
// points (upper/middle/lower by left/center/right).
#pragma once

#include "engine/core/math.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0 for left, 0.5 for center, 1 for right.
inline float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 for upper, 0.5 for middle, 1 for lower: the share of free space above.
inline float VerticalFractionFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
