// Lays out and rasterises a label: UTF-8 text broken into lines (at newlines, and at spaces or
// between letters when it would pass the box width), each line placed by the alignment, all lines
// drawn into one texture of white glyphs whose alpha is the coverage (the label's colour tints it).
//
// Sizes are canvas units; `pixelScale` (device pixels per canvas unit) sets the raster size, so
// text stays crisp on any screen. With bestFit the largest size from minSize to maxSize whose
// lines fit the box is used. The generator keeps its last result and rebuilds only when the text
// or a setting changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text_anchor.hpp"

namespace engine {

struct TextSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;        // break lines at the box width
    float lineSpacing = 1;   // times the font's line distance
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Vec2 boxSize{};          // the rectangle to fill; 0 on an axis: no limit there
    float pixelScale = 1;    // device pixels per canvas unit
    int maxTextureSize = 4096;

    bool operator==(const TextSettings&) const = default;
};

struct TextLayout {
    std::vector<std::string> lines;
    std::vector<int> lineWidths;  // pixels
    int fontSize = 0;             // canvas units, after best fit
    int pixelSize = 0;            // em size of the raster
    int lineHeight = 0;           // pixels of one line's raster
    int lineStep = 0;             // pixels from one line's top to the next
    int width = 0, height = 0;    // the block of lines, pixels
    bool fits = true;             // inside the box (where it has limits)
};

// Replaces every malformed UTF-8 sequence with U+FFFD; `replaced` tells whether any was found.
std::string SanitizeUtf8(std::string_view text, bool& replaced);
// The start of valid UTF-8 text, at most `maxBytes` long and never cut inside a character, with
// "..." when something was left out (for log lines).
std::string Utf8Excerpt(std::string_view text, size_t maxBytes = 40);
// The text a label keeps: malformed UTF-8 replaced, with one warning naming `what` ("A label's text").
std::string CleanLabelText(std::string_view text, std::string_view what);

class TextGenerator {
public:
    // Lays out without drawing. Text must be valid UTF-8 (see SanitizeUtf8).
    static TextLayout Layout(std::string_view text, const TextSettings& settings);

    // Lays out and rasterises when the text or settings differ from the last call; returns true
    // when it rebuilt. Failures leave no texture and an error message (logged once per change).
    bool Populate(std::string_view text, const TextSettings& settings);

    const TextLayout& layout() const { return _layout; }
    // Null for empty text or after a failure.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Where the block of lines goes inside `box` (canvas units, y up).
    Rect BlockRect(Rect box) const;
    // How many times the texture was rasterised.
    int rasterCount() const { return _rasterCount; }
    const std::string& error() const { return _error; }

private:
    bool _valid = false;
    std::string _text;
    TextSettings _settings;
    TextLayout _layout;
    std::shared_ptr<Texture> _texture;
    int _rasterCount = 0;
    std::string _error;
};

}  // namespace engine
