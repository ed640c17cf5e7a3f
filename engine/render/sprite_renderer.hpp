// Draws a sprite at its object's transform: tinted, optionally flipped about the pivot, in one of
// three modes, with the material effects of MaterialPropertyBlock ("_MaskTex", "_WhitePercentage",
// "_EffectTime").
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/render_device.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/graphic_targets.hpp"

namespace engine {

enum class SpriteDrawMode {
    Simple,  // the sprite's own size
    Sliced,  // nine-slice to `size`: corners keep their size, edges and centre stretch
    Sized,   // the whole sprite stretched to `size`
};

class SpriteRenderer : public Renderer, public IHasColor {
public:
    std::string_view TypeName() const override { return "SpriteRenderer"; }

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Color color() const { return _color; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }

    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

    // The part of the texture drawn (simple and sized modes): texture coordinate u' = offset.x +
    // u * scale.x, and the same for v, both measured from the texture's bottom-left corner. (0, 0)
    // and (1, 1), the whole texture, by default; a magnifier's view draws a small moving part.
    // Keep the part inside the texture: what is drawn past its edges is the device's choice.
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};

    // World-unit size for the sliced and sized modes; the sprite's own size until set.
    Vec2 size() const;
    void SetSize(Vec2 size) { _size = size; }

    // The drawn rectangle in the object's local space (pivot at the origin), before flipping.
    Rect localBounds() const;

    void Draw(RenderContext& context) override;

private:
    // Scale a vector sprite is rasterised at for this draw.
    float RasterScale(const RenderContext& context, float deviceScale) const;
    std::shared_ptr<Texture> MaskedTexture(const std::shared_ptr<Texture>& base, const std::shared_ptr<Texture>& mask);
    std::shared_ptr<Texture> WhiteTexture(const std::shared_ptr<Texture>& base);

    std::shared_ptr<Sprite> _sprite;
    Color _color{1, 1, 1, 1};
    std::optional<Vec2> _size;

    // Derived pictures for the effects, remade when their sources change.
    struct Derived {
        std::weak_ptr<Texture> base;
        unsigned baseVersion = 0;
        std::weak_ptr<Texture> mask;
        unsigned maskVersion = 0;
        std::shared_ptr<Texture> result;
    };
    Derived _masked;
    Derived _white;
    std::vector<RenderVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
