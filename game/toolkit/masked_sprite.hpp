// Shows its sprite only where `maskSprite` is opaque: sets the renderer's "_MaskTex" once, on
// creation. Needs a SpriteRenderer on the same object.
#pragma once

#include <memory>

#include "engine/assets/asset_ref.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/material_property_block.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace Game::Components {

class MaskedSprite : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* MASK_PROPERTY = "_MaskTex";

    engine::AssetRef<engine::Sprite> maskSprite;

    void Awake() override;

private:
    engine::Weak<engine::SpriteRenderer> _renderer;
    engine::MaterialPropertyBlock _materialProperties;
};

}  // namespace Game::Components
