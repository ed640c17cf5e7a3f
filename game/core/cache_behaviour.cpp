/*
 * Looks up sibling components once in Awake; a derived class that skips the base Awake keeps a
 * null _transform.
 */
#include "game/core/cache_behaviour.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"

namespace Game {

// Registered so that derived components can inherit its registration (t.Base<CacheBehaviour>()).
ROOMLOCK_REGISTER_COMPONENT(CacheBehaviour);

void CacheBehaviour::Awake() {
    _transform = &transform();
    _collider2D = GetComponent<engine::Collider2D>();
    spriteRenderer();
}

engine::SpriteRenderer* CacheBehaviour::spriteRenderer() {
    // The weak cache reads empty after the renderer is destroyed; an object without one repeats
    // the lookup on each call.
    if (engine::SpriteRenderer* cached = _spriteRendererCache.Get()) return cached;
    _spriteRendererCache = GetComponent<engine::SpriteRenderer>();
    return _spriteRendererCache.Get();
}

}  // namespace Game
