// Blends its sprite towards white by `percentage` (0..1): every frame the value goes to the
// renderer's "_WhitePercentage", so an animation or tween of the field shows at once. Needs a
// SpriteRenderer on the same object.
#pragma once

#include "engine/reflect/component_name.hpp"
#include "engine/render/material_property_block.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace Game::Components {

class SelectableSprite : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* WHITE_PROPERTY = "_WhitePercentage";

    float percentage = 0;

    void Awake() override;
    void Update() override;

private:
    engine::Weak<engine::SpriteRenderer> _renderer;
    engine::MaterialPropertyBlock _materialPropertyBlock;
};

}  // namespace Game::Components
