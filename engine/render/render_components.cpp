// Template registrations of the drawing components.
#include "engine/assets/asset_ref.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

// The name strings are independent of the C++ identifiers: renaming an enumerator does not change
// them.
ROOMLOCK_REGISTER_ENUM(SpriteDrawMode, [](auto& e) {
    e.Value("Simple", SpriteDrawMode::Simple);
    e.Value("Sliced", SpriteDrawMode::Sliced);
    e.Value("Sized", SpriteDrawMode::Sized);
});

ROOMLOCK_REGISTER_COMPONENT(SpriteRenderer, [](auto& t) {
    // A lambda converts here, because the value arrives as an AssetRef while SetSprite takes what
    // shared() returns from it.
    t.template Setter<AssetRef<Sprite>>("sprite", [](SpriteRenderer& r, AssetRef<Sprite> s) { r.SetSprite(s.shared()); });
    // Property entries name a setter function, Field entries the data member itself.
    t.Property("color", &SpriteRenderer::SetColor);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
    t.Field("drawMode", &SpriteRenderer::drawMode);
    t.Property("size", &SpriteRenderer::SetSize);
    t.Field("textureOffset", &SpriteRenderer::textureOffset);
    t.Field("textureScale", &SpriteRenderer::textureScale);
    t.Property("sortingLayer", &SpriteRenderer::SetSortingLayer);
    t.Property("sortingOrder", &SpriteRenderer::SetSortingOrder);
});

}  // namespace engine
