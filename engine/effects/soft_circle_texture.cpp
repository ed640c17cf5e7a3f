/*
 * Paints the disc pixel by pixel on the first request, then returns that same texture to later
 * callers.
 */
#include "engine/effects/soft_circle_texture.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

namespace {

// Opaque up to half the radius, then a smooth fall to nothing at the rim.
constexpr float SOLID_FRACTION = 0.5f;

std::shared_ptr<Texture> Make() {
    auto texture = std::make_shared<Texture>(SOFT_CIRCLE_SIZE, SOFT_CIRCLE_SIZE);
    texture->name = "soft circle";
    texture->filterMode = FilterMode::Bilinear;
    const float half = SOFT_CIRCLE_SIZE * 0.5f;
    for (int y = 0; y < SOFT_CIRCLE_SIZE; ++y)
        for (int x = 0; x < SOFT_CIRCLE_SIZE; ++x) {
            // Samples at pixel centres so the disc is symmetric: column 0 gives -63/64 and column
            // 63 gives 63/64.
            float dx = (static_cast<float>(x) + 0.5f - half) / half;
            float dy = (static_cast<float>(y) + 0.5f - half) / half;
            float d = std::sqrt(dx * dx + dy * dy);
            float t = Clamp01((d - SOLID_FRACTION) / (1 - SOLID_FRACTION));
            // An inverted smoothstep: d = 0.75 gives t = 0.5 and alpha 0.5; corners have d above
            // 1, clamp to t = 1 and get alpha 0.
            float alpha = 1 - t * t * (3 - 2 * t);
            texture->SetPixel(x, y, {1, 1, 1, alpha});
        }
    return texture;
}

}  // namespace

std::shared_ptr<Texture> SoftCircleTexture() {
    static const std::shared_ptr<Texture> texture = Make();
    return texture;
}

}  // namespace engine
