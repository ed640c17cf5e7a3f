// The base most game components derive from: it caches the parts of its own object that they use
// all the time, and fixes the order of the steps they override:
//
//   Awake      on creation: fills the caches (derived classes call CacheBehaviour::Awake() first)
//   Start      before the first frame
//   OnEnable   when enabled
//   OnDisable  when disabled
//   Update     every frame
//
// The base's steps other than Awake do nothing; derived classes call the base first anyway.
//
// Caches, filled on creation: the object's transform, its 2D collider (or none) and its sprite
// renderer (or none). spriteRenderer() looks the renderer up again when the cached one is gone, so
// a renderer removed and added back is found; the collider is not looked up again.
#pragma once

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"

namespace Game {

class CacheBehaviour : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    void Awake() override;
    void Start() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void Update() override {}

protected:
    // The cached renderer while it exists; otherwise the renderer now on the object (cached again),
    // or null.
    engine::SpriteRenderer* spriteRenderer();
    // Assigning the renderer is ignored: the cache always follows the object.
    void SetSpriteRenderer(engine::SpriteRenderer*) {}

    // The object's own transform: it lives exactly as long as this component, so it cannot dangle.
    engine::Transform* _transform = nullptr;
    engine::Weak<engine::Collider2D> _collider2D;
    engine::Weak<engine::SpriteRenderer> _spriteRendererCache;
};

}  // namespace Game
