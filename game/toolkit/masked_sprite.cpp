/*
 * Hands the mask sprite's texture to the renderer through its property block, once, in Awake;
 * changing maskSprite later has no effect. A missing renderer or mask is logged and the block is
 * left as it was.
 */
#include "game/toolkit/masked_sprite.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/transform.hpp"

namespace Game::Components {

ROOMLOCK_REGISTER_COMPONENT(MaskedSprite, [](auto& t) { t.Field("maskSprite", &MaskedSprite::maskSprite); });

void MaskedSprite::Awake() {
    engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>();
    _renderer = renderer;
    if (!renderer) {
        engine::Log::Error("MaskedSprite on " + transform().GetPath() + " needs a SpriteRenderer on the same object");
        return;
    }
    if (!maskSprite) {
        engine::Log::Error("MaskedSprite on " + transform().GetPath() + " has no mask sprite; the sprite is drawn whole");
        return;
    }
    // Read first, so that properties already in the block are written back along with the mask.
    renderer->GetPropertyBlock(_materialProperties);
    _materialProperties.SetTexture(MASK_PROPERTY, maskSprite->texture());
    renderer->SetPropertyBlock(_materialProperties);
}

}  // namespace Game::Components
