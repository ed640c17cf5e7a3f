#include "engine/render/sprite_renderer.hpp"

#include <cmath>
#include <cstring>

#include "engine/render/render_batcher.hpp"
#include "engine/render/render_device.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

namespace {

const std::string MASK_TEX = "_MaskTex";
const std::string WHITE_PERCENTAGE = "_WhitePercentage";
const std::string EFFECT_TIME = "_EffectTime";
const std::string WAVE_AMPLITUDE = "_WaveAmplitude";
const std::string WAVE_COUNT = "_WaveCount";

// Sixteen strips need seventeen rows of vertices, which is how the row arrays in Draw are sized;
// the four rows of a sliced sprite fit in them too.
constexpr int WAVE_ROWS = 16;
// A fraction of the drawn width: a sprite 2 units wide sways by 0.06 units to each side.
constexpr float DEFAULT_WAVE_AMPLITUDE = 0.03f;
// Rasters are remade only when the needed scale leaves this factor around the one they have.
constexpr float RASTER_TOLERANCE = 1.25f;

}  // namespace

// Ignores drawMode, so it can return a set size that the simple mode does not draw with. Callers
// that need the drawn size check the mode first.
Vec2 SpriteRenderer::size() const {
    if (_size) return *_size;
    return _sprite ? _sprite->size() : Vec2{};
}

Rect SpriteRenderer::localBounds() const {
    if (!_sprite) return {};
    Vec2 s = drawMode == SpriteDrawMode::Simple ? _sprite->size() : size();
    Vec2 p = _sprite->pivot();
    // A 2 x 1 sprite with a centred pivot gives (-1, -0.5, 2, 1).
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

float SpriteRenderer::RasterScale(const RenderContext& context, float deviceScale) const {
    // One design pixel at this camera's zoom, then the object's own scale in powers of two, so
    // scale tweens do not remake rasters every frame.
    float base = context.pixelsPerUnit / _sprite->pixelsPerUnit();
    float ideal = deviceScale / _sprite->pixelsPerUnit();
    if (drawMode != SpriteDrawMode::Sliced) {
        // Stretched to `size`, and only the textureScale part of the texture drawn over it.
        Vec2 own = _sprite->size();
        Vec2 s = drawMode == SpriteDrawMode::Sized ? size() : own;
        auto part = [](float scale) { return std::max(std::fabs(scale), 1e-3f); };
        float stretch = std::max(own.x > 0 ? std::fabs(s.x) / (own.x * part(textureScale.x)) : 1.0f,
                                 own.y > 0 ? std::fabs(s.y) / (own.y * part(textureScale.y)) : 1.0f);
        ideal *= stretch;
    }
    if (!(base > 0)) return 1.0f;
    float ratio = ideal / base;
    if (!(ratio > 0) || !std::isfinite(ratio)) return base;
    float step = std::ceil(std::log2(ratio) - std::log2(RASTER_TOLERANCE));
    return base * std::exp2(std::clamp(step, -6.0f, 6.0f));
}

std::shared_ptr<Texture> SpriteRenderer::MaskedTexture(const std::shared_ptr<Texture>& base,
                                                       const std::shared_ptr<Texture>& mask) {
    // One result is kept. Its sources are held weakly, so the cache does not keep them alive, and
    // the versions are compared as well because the same texture object can change its content.
    Derived& d = _masked;
    if (d.result && d.base.lock() == base && d.baseVersion == base->version() && d.mask.lock() == mask &&
        d.maskVersion == mask->version())
        return d.result;
    const int w = base->width(), h = base->height();
    auto out = std::make_shared<Texture>(w, h, TextureFormat::RGBA32);
    out->filterMode = base->filterMode;
    out->name = base->name + " (masked)";
    // The mask stretches over the whole sprite.
    for (int y = 0; y < h; ++y) {
        float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
        for (int x = 0; x < w; ++x) {
            Color32 c = base->GetPixel32(x, y);
            Color32 m = mask->Sample((static_cast<float>(x) + 0.5f) / static_cast<float>(w), v);
            // Adding 127 rounds the division by 255 to the nearest value: alpha 200 under mask
            // alpha 128 gives 100.
            c.a = static_cast<std::uint8_t>((c.a * m.a + 127) / 255);
            out->SetPixel32(x, y, c);
        }
    }
    d = {base, base->version(), mask, mask->version(), out};
    return out;
}

std::shared_ptr<Texture> SpriteRenderer::WhiteTexture(const std::shared_ptr<Texture>& base) {
    // When a mask is set, base is the texture MaskedTexture returned. That one stays the same
    // object until its sources change, so this cache keeps hitting too.
    Derived& d = _white;
    if (d.result && d.base.lock() == base && d.baseVersion == base->version()) return d.result;
    const int w = base->width(), h = base->height();
    auto out = std::make_shared<Texture>(w, h, TextureFormat::RGBA32);
    out->filterMode = base->filterMode;
    out->name = base->name + " (white)";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out->SetPixel32(x, y, {255, 255, 255, base->GetPixel32(x, y).a});
    d = {base, base->version(), {}, 0, out};
    return out;
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!_sprite || _color.a <= 0) return;
    const Sprite& sprite = *_sprite;
    const Vec2 spriteSize = sprite.size();
    const Vec2 pivot = sprite.pivot();
    const Vec2 drawSize = drawMode == SpriteDrawMode::Simple ? spriteSize : size();
    if (drawSize.x == 0 || drawSize.y == 0) return;

    const MaterialPropertyBlock& props = propertyBlock();
    const bool hasProps = !props.isEmpty();
    const bool waves = hasProps && props.HasFloat(EFFECT_TIME);
    const float white = hasProps ? Clamp01(props.GetFloat(WHITE_PERCENTAGE, 0)) : 0.0f;

    // Columns and rows of the mesh in local units, with their texture coordinates (v = 0 at the top).
    float xs[4], us[4], ys[WAVE_ROWS + 1], vs[WAVE_ROWS + 1];
    int nx = 2, ny = 2;
    const float x0 = -pivot.x * drawSize.x, y0 = -pivot.y * drawSize.y;
    const float x1 = x0 + drawSize.x, y1 = y0 + drawSize.y;
    if (drawMode == SpriteDrawMode::Sliced) {
        Vec4 b = sprite.border();  // left, bottom, right, top in design pixels
        Vec2 px = sprite.pixelSize();
        float ppu = sprite.pixelsPerUnit();
        float l = b.x / ppu, r = b.z / ppu, bt = b.y / ppu, t = b.w / ppu;
        // Borders wider than the drawn size shrink together.
        float fx = (l + r) > std::fabs(drawSize.x) ? std::fabs(drawSize.x) / (l + r) : 1.0f;
        float fy = (bt + t) > std::fabs(drawSize.y) ? std::fabs(drawSize.y) / (bt + t) : 1.0f;
        float sx = drawSize.x < 0 ? -1.0f : 1.0f, sy = drawSize.y < 0 ? -1.0f : 1.0f;
        nx = ny = 4;
        xs[0] = x0, xs[1] = x0 + sx * l * fx, xs[2] = x1 - sx * r * fx, xs[3] = x1;
        us[0] = 0, us[1] = px.x > 0 ? b.x / px.x : 0, us[2] = px.x > 0 ? 1 - b.z / px.x : 1, us[3] = 1;
        ys[0] = y0, ys[1] = y0 + sy * bt * fy, ys[2] = y1 - sy * t * fy, ys[3] = y1;
        vs[0] = 1, vs[1] = px.y > 0 ? 1 - b.y / px.y : 1, vs[2] = px.y > 0 ? b.w / px.y : 0, vs[3] = 0;
    } else {
        // u from the left and v from the top, as the device samples; the offset and scale count v
        // from the bottom.
        xs[0] = x0, xs[1] = x1;
        us[0] = textureOffset.x, us[1] = textureOffset.x + textureScale.x;
        ny = waves ? WAVE_ROWS + 1 : 2;
        for (int j = 0; j < ny; ++j) {
            float f = static_cast<float>(j) / static_cast<float>(ny - 1);
            ys[j] = y0 + f * drawSize.y;
            vs[j] = 1 - (textureOffset.y + f * textureScale.y);
        }
    }

    // Local to device pixels: an affine map taken from the full matrix.
    const Mat4 m = context.worldToDevice * transform().localToWorldMatrix();
    const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1], tx = m.m[3][0], ty = m.m[3][1];
    const float flipXs = flipX ? -1.0f : 1.0f, flipYs = flipY ? -1.0f : 1.0f;

    float amplitude = 0, phase = 0, count = 0;
    if (waves) {
        amplitude = props.GetFloat(WAVE_AMPLITUDE, DEFAULT_WAVE_AMPLITUDE) * std::fabs(drawSize.x);
        phase = props.GetFloat(EFFECT_TIME, 0);
        count = props.GetFloat(WAVE_COUNT, 1);
    }

    Color tint = _color;
    Color32 c32 = Color32::From({tint.r * (1 - white), tint.g * (1 - white), tint.b * (1 - white), tint.a});

    _vertices.resize(static_cast<size_t>(nx * ny));
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int j = 0; j < ny; ++j) {
        float shift = 0;
        if (waves) {
            float fy = (ys[j] - y0) / (y1 - y0);
            shift = amplitude * std::sin(2 * PI * (phase + count * fy));
        }
        float ly = ys[j] * flipYs;
        for (int i = 0; i < nx; ++i) {
            float lx = (xs[i] + shift) * flipXs;
            RenderVertex& v = _vertices[static_cast<size_t>(j * nx + i)];
            v.x = a * lx + c * ly + tx;
            v.y = b * lx + d * ly + ty;
            v.color = c32;
            v.u = us[i];
            v.v = vs[j];
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
    }
    if (maxX < 0 || maxY < 0 || minX > static_cast<float>(context.width) || minY > static_cast<float>(context.height))
        return;  // off screen

    float deviceScale = std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d));
    std::shared_ptr<Texture> texture = sprite.TextureForScale(RasterScale(context, deviceScale),
                                                              context.device.maxTextureSize(), context.rasters);
    if (!texture) return;
    if (hasProps)
        if (std::shared_ptr<Texture> mask = props.GetTexture(MASK_TEX)) texture = MaskedTexture(texture, mask);

    // Every triangle goes clockwise on the device whatever the flips and mirroring scales: SDL's
    // software renderer samples axis-aligned quads of the other winding wrongly.
    const bool mirrored = (a * d - b * c) * flipXs * flipYs > 0;
    _indices.clear();
    for (int j = 0; j + 1 < ny; ++j)
        for (int i = 0; i + 1 < nx; ++i) {
            int k = j * nx + i;
            if (mirrored) _indices.insert(_indices.end(), {k, k + 1, k + nx + 1, k, k + nx + 1, k + nx});
            else _indices.insert(_indices.end(), {k + nx, k + nx + 1, k + 1, k + nx, k + 1, k});
        }
    const int vertexCount = static_cast<int>(_vertices.size()), indexCount = static_cast<int>(_indices.size());
    context.batcher.Add(texture, BlendMode::Alpha, _vertices.data(), vertexCount, _indices.data(), indexCount);

    if (white > 0) {
        // Second pass: add white where the sprite is, weighted by the percentage:
        // result = tint * (1 - p) + p, over the background by the sprite's alpha.
        Color32 w32 = Color32::From({white, white, white, tint.a});
        for (RenderVertex& v : _vertices) v.color = w32;
        context.batcher.Add(WhiteTexture(texture), BlendMode::Additive, _vertices.data(), vertexCount, _indices.data(),
                            indexCount);
    }
}

}  // namespace engine
