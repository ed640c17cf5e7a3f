// A label on the interface: UTF-8 text in its rectangle (see TextGenerator for the layout rules),
// drawn in its colour. The raster is made at the pixel size the root canvas's scale needs and kept
// until the text, a setting, the rectangle's size or that scale changes; colour, alpha and moves
// reuse it. Malformed UTF-8 is shown with U+FFFD marks and logged.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_controller.hpp"
#include "engine/ui/text_anchor.hpp"
#include "engine/ui/text_generator.hpp"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    std::string_view TypeName() const override { return "Text"; }

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    std::shared_ptr<Font> font;  // null: the default font of fontStyle
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;           // em size, canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // break lines at the rectangle's width; false lets lines run past it
    float lineSpacing = 1;
    bool bestFit = false;        // shrink to fit: the largest size in minSize..maxSize that fits
    int minSize = 10;
    int maxSize = 40;

    // The font the label draws with (font, else the default of fontStyle).
    std::shared_ptr<Font> resolvedFont() const;

    // Lays out and rasterises now for a root canvas scale (what a draw does); returns whether it rebuilt.
    bool Rebuild(float canvasScale, int maxTextureSize = 4096);
    // Results of the last rebuild.
    const TextLayout& layout() const { return _generator.layout(); }
    int resolvedFontSize() const { return _generator.layout().fontSize; }
    const std::shared_ptr<Texture>& texture() const { return _generator.texture(); }
    int rasterCount() const { return _generator.rasterCount(); }

    void PopulateMesh(UIMesh& mesh, const UIMeshContext& context) override;
    bool pixelSnap() const override { return true; }

    // Unwrapped width and wrapped height of the text at the canvas's scale, canvas units.
    float preferredWidth() override;
    float preferredHeight() override;

private:
    TextSettings Settings(float canvasScale, int maxTextureSize) const;
    float CanvasScaleGuess() const;
    void Measure();

    std::string _text;
    TextGenerator _generator;
    // Preferred sizes are asked for often by layouts; measured again only when an input changed.
    struct Measured {
        bool valid = false;
        std::string text;
        TextSettings settings;
        Vec2 size{};
    };
    Measured _preferred;
};

}  // namespace engine
