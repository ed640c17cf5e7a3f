// Text in the world, drawn among the sprites in their order (sorting layer, order, z). Lengths are
// design pixels, 100 to a world unit as for sprites: fontSize is the em size, boxSize the
// rectangle the text is laid out in (0 on an axis: no limit, the text gathers at the pivot). The
// box sits on the object's position by its pivot. Rasterised for the camera's zoom and the object's
// scale (in steps of a quarter power of two, so scale tweens reuse rasters).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_device.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/graphic_targets.hpp"
#include "engine/ui/canvas_drawer.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text_anchor.hpp"
#include "engine/ui/text_generator.hpp"

namespace engine {

class TextRenderer : public Renderer, public IHasColor {
public:
    std::string_view TypeName() const override { return "TextRenderer"; }

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    Color color() const { return _color; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    std::shared_ptr<Font> font;  // null: the default font of fontStyle
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    Vec2 boxSize{};
    Vec2 pivot{0.5f, 0.5f};

    // The box in local design pixels, pivot at the origin.
    Rect localBox() const;
    int rasterCount() const { return _generator.rasterCount(); }
    const TextLayout& layout() const { return _generator.layout(); }

    void Draw(RenderContext& context) override;

private:
    std::string _text;
    Color _color{1, 1, 1, 1};
    TextGenerator _generator;
    UIDrawScratch _scratch;
};

}  // namespace engine
