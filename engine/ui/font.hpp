// Fonts for labels: measuring and drawing lines of UTF-8 text at a pixel size. The platform layer
// implements them on SDL_ttf (engine/platform/ttf_font.*); labels that name no font use DejaVu Sans,
// which covers the Latin, Cyrillic, German and French glyphs the game needs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.hpp"

namespace engine {

enum class FontStyle { Normal, Bold };

// Vertical metrics at one pixel size, in pixels.
struct FontMetrics {
    int ascent = 0;      // baseline to the top of the tallest glyphs
    int descent = 0;     // baseline to the bottom of the lowest glyphs (positive)
    int lineHeight = 0;  // the height of one line's raster (ascent + descent)
    int lineSkip = 0;    // the font's recommended distance between baselines
};

class Font {
public:
    virtual ~Font() = default;
    const std::string& name() const { return _name; }

    // Sizes are the em size in pixels; sizes below 1 count as 1.
    virtual FontMetrics Metrics(int pixelSize) = 0;
    // Advance width of one line in pixels (kerning included).
    virtual int MeasureWidth(std::string_view utf8, int pixelSize) = 0;
    // One line as white glyphs whose alpha is the coverage, lineHeight pixels tall and as wide as
    // MeasureWidth says; an empty line gives a 1-pixel-wide clear raster. nullptr with `error`.
    virtual std::shared_ptr<Texture> RenderLine(std::string_view utf8, int pixelSize, std::string& error) = 0;
    // Whether the font has its own glyph for the code point (not the missing-glyph box).
    virtual bool HasGlyph(char32_t codePoint) = 0;

protected:
    explicit Font(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

// A TrueType / OpenType font file, or nullptr with `error` (the file is missing or not a font).
std::shared_ptr<Font> LoadFont(const std::string& path, std::string& error);

// Where the default font of each style lives on this system.
std::string DefaultFontPath(FontStyle style);
// Points the default font of a style at another file (a font shipped with the game); the next
// DefaultFont call loads it.
void SetDefaultFontFile(FontStyle style, std::string path);
// The shared default font of a style, loaded on first use; nullptr when it cannot be loaded (logged once).
std::shared_ptr<Font> DefaultFont(FontStyle style = FontStyle::Normal);

}  // namespace engine
