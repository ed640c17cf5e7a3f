/*
 * Copies `percentage` into the renderer's property block each frame, unclamped. The block is read
 * before it is written, so other properties in it are carried along. The renderer is looked up
 * once, in Awake; without one, Update does nothing.
 */
#include "game/toolkit/selectable_sprite.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/transform.hpp"

namespace Game::Components {

ROOMLOCK_REGISTER_COMPONENT(SelectableSprite, [](auto& t) { t.Field("percentage", &SelectableSprite::percentage); });

void SelectableSprite::Awake() {
    _renderer = GetComponent<engine::SpriteRenderer>();
    _materialPropertyBlock.Clear();
    if (!_renderer)
        engine::Log::Error("SelectableSprite on " + transform().GetPath() + " needs a SpriteRenderer on the same object");
}

void SelectableSprite::Update() {
    engine::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    renderer->GetPropertyBlock(_materialPropertyBlock);
    _materialPropertyBlock.SetFloat(WHITE_PROPERTY, percentage);
    renderer->SetPropertyBlock(_materialPropertyBlock);
}

}  // namespace Game::Components
