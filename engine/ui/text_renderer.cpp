/*
 * Draws a label as one textured quad in the world. Each Draw fills a TextSettings from the public
 * fields and hands it to the generator, which rebuilds only on a change, so fields can be set
 * directly at any time.
 */
#include "engine/ui/text_renderer.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/render/render_device.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_drawer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace engine {

void TextRenderer::SetText(std::string text) {
    _text = CleanLabelText(text, "A world text");
}

// A box of size 0 collapses to the origin, whatever the pivot.
Rect TextRenderer::localBox() const {
    return {-pivot.x * boxSize.x, -pivot.y * boxSize.y, boxSize.x, boxSize.y};
}

void TextRenderer::Draw(RenderContext& context) {
    if (_text.empty() || _color.a <= 0) return;
    // Design pixels to device pixels.
    Mat4 designToLocal = Mat4::TRS({}, Quat::Identity(), {1 / PIXELS_PER_UNIT, 1 / PIXELS_PER_UNIT, 1});
    // Applied right to left: design pixels to local units, local to world, world to device.
    const Mat4 toDevice = context.worldToDevice * transform().localToWorldMatrix() * designToLocal;
    float scale = Image::RasterScaleFor(DeviceScaleOf(toDevice));

    TextSettings s;
    s.font = font ? font : DefaultFont(fontStyle);
    s.fontSize = fontSize;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.boxSize = boxSize;
    s.pixelScale = scale;
    s.maxTextureSize = context.device.maxTextureSize();
    _generator.Populate(_text, s);
    // Covers blank text as well as a failed raster.
    if (!_generator.texture()) return;

    UIMesh mesh;
    mesh.AddQuad(_generator.BlockRect(localBox()), 0, 0, 1, 1);
    mesh.texture = _generator.texture();
    DrawUIMesh(context.batcher, mesh, toDevice, _color, true, ClipRect{0, 0, context.width, context.height}, _scratch);
}

}  // namespace engine
