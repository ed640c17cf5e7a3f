/*
 * Lays out a label, draws it as one textured quad and reports its preferred size. Settings gathers
 * the fields for both paths: PopulateMesh rebuilds the generator's raster at the scale being
 * drawn, while Measure only runs the layout and caches the result, leaving the raster untouched.
 */
#include "engine/ui/text.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void Text::SetText(std::string text) {
    _text = CleanLabelText(text, "A label's text");
}

std::shared_ptr<Font> Text::resolvedFont() const { return font ? font : DefaultFont(fontStyle); }

TextSettings Text::Settings(float canvasScale, int maxTextureSize) const {
    TextSettings s;
    s.font = resolvedFont();
    s.fontSize = fontSize;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    if (RectTransform* rt = rectTransform()) s.boxSize = rt->size();
    s.pixelScale = canvasScale;
    s.maxTextureSize = maxTextureSize;
    return s;
}

bool Text::Rebuild(float canvasScale, int maxTextureSize) {
    return _generator.Populate(_text, Settings(canvasScale, maxTextureSize));
}

void Text::PopulateMesh(UIMesh& mesh, const UIMeshContext& context) {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rebuild(context.canvasScale, context.maxTextureSize);
    // Without a raster the mesh stays empty, as cleared above.
    if (!_generator.texture()) return;
    Rect block = _generator.BlockRect(rt->rect());
    mesh.AddQuad(block, 0, 0, 1, 1);
    mesh.texture = _generator.texture();
}

float Text::CanvasScaleGuess() const {
    Canvas* c = canvas();
    float s = c ? c->scaleFactor() : 1.0f;
    // Measure divides by this scale, so zero, negative and non-finite values fall back to 1.
    return s > 0 && std::isfinite(s) ? s : 1.0f;
}

void Text::Measure() {
    TextSettings s = Settings(CanvasScaleGuess(), 1 << 30);
    // Preferred sizes describe the text at fontSize, not at a size already shrunk to the present
    // rectangle.
    s.bestFit = false;
    if (_preferred.valid && _preferred.text == _text && _preferred.settings == s) return;
    _preferred.valid = true;
    _preferred.text = _text;
    _preferred.settings = s;
    TextSettings unwrapped = s;
    // Without the box, the preferred width does not depend on the rectangle that a layout may be
    // about to set from it.
    unwrapped.boxSize = {};
    // The layout counts pixels: 300 pixels at a scale of 2 are 150 canvas units.
    _preferred.size.x = static_cast<float>(TextGenerator::Layout(_text, unwrapped).width) / s.pixelScale;
    TextSettings wrapped = s;
    // The width stays so that lines break as they would when drawn; the height is what is being
    // asked for.
    wrapped.boxSize.y = 0;
    _preferred.size.y = static_cast<float>(TextGenerator::Layout(_text, wrapped).height) / s.pixelScale;
}

float Text::preferredWidth() {
    Measure();
    return _preferred.size.x;
}

float Text::preferredHeight() {
    Measure();
    return _preferred.size.y;
}

}  // namespace engine
