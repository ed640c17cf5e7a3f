// What the root element of an SVG file says about it as a sprite: its design size in pixels
// (width/height, else the viewBox) and optional sprite settings the art may carry:
//   data-pivot="0.5 0"            pivot as a fraction of the size from the bottom-left
//   data-border="12 12 12 12"     nine-slice borders in design pixels: left bottom right top
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

// The largest side, in design pixels, that a sprite may have; real art stays far below it.
inline constexpr float MAX_SPRITE_SIDE = 4096;

struct SvgInfo {
    float width = 0;   // 0 when the file gives no usable size
    float height = 0;
    std::optional<Vec2> pivot;
    std::optional<Vec4> border;
};

// False with `error` when the markup is broken or has no <svg> root, or a data- value is malformed.
bool ReadSvgInfo(std::string_view text, SvgInfo& info, std::string& error);

}  // namespace engine
