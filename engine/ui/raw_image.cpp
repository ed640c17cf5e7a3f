/*
 * Draws a texture as one quad over the object's rectangle and can size that rectangle from the
 * selected texels.
 */
#include "engine/ui/raw_image.hpp"

#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !_texture) return;
    // A uvRect width of 0.5 on a 256-texel texture gives 128 units; fabs keeps the size positive
    // when a negative width mirrors the picture.
    rt->SetSizeWithCurrentAnchors(0, std::fabs(uvRect.width) * static_cast<float>(_texture->width()));
    rt->SetSizeWithCurrentAnchors(1, std::fabs(uvRect.height) * static_cast<float>(_texture->height()));
}

void RawImage::PopulateMesh(UIMesh& mesh, const UIMeshContext&) {
    mesh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (r.width == 0 || r.height == 0) return;
    // Texture rows count from the top on the device.
    mesh.AddQuad(r, uvRect.x, 1 - (uvRect.y + uvRect.height), uvRect.x + uvRect.width, 1 - uvRect.y);
    mesh.texture = _texture;
}

}  // namespace engine
