// Conversions between screen points (pixels, origin bottom left, as input reports them) and
// interface rectangles. Overlay canvases are laid out in screen pixels; world-space canvases go
// through the main camera.
#pragma once

#include "engine/core/math.hpp"

namespace engine {

class RectTransform;

// The point of `rt`'s own plane under a screen point, in its local units. False when the rectangle
// is on no canvas, or on a world-space canvas with no camera.
bool ScreenPointToLocalPoint(const RectTransform& rt, Vec2 screen, Vec2& local);
// Where a local point of `rt` appears on the screen; false as above.
bool LocalPointToScreenPoint(const RectTransform& rt, Vec2 local, Vec2& screen);
// The screen point of the rectangle's centre (what a tap on the element aims at).
bool ScreenCenterOf(const RectTransform& rt, Vec2& screen);

}  // namespace engine
