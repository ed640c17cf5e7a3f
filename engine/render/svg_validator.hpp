// Finds the parts of an SVG file that SDL_image's rasteriser does not draw (measured on our
// machines), so the asset checker can reject art that would look wrong in the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SvgFeature {
    Malformed,     // the markup cannot be read
    Text,          // <text>, <tspan>, <textPath>
    ClipPath,      // <clipPath> or a clip-path reference
    Mask,          // <mask> or a mask reference
    Pattern,       // <pattern>
    Filter,        // <filter> or a filter reference
    Use,           // <use>
    Image,         // <image> (embedded bitmaps)
    Colour,        // rgba(), hsl(), hsla(), "transparent", #rgba / #rrggbbaa: drawn grey or opaque
    BoundingBoxGradient,  // gradient coordinates as plain numbers in bounding-box units
};

const char* SvgFeatureName(SvgFeature feature);

struct SvgFinding {
    SvgFeature feature;
    int line;
    std::string detail;
    std::string ToString() const;  // "line 12: clipPath: <clipPath id="c"> is not drawn"
};

// Every unsupported use, in file order. Empty means the file draws as authored.
std::vector<SvgFinding> ValidateSvg(std::string_view text);
// The same for a file; a file that cannot be read gives false and `error`.
bool ValidateSvgFile(const std::string& path, std::vector<SvgFinding>& findings, std::string& error);

}  // namespace engine
