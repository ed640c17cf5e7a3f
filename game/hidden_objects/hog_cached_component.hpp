// Base of the hidden-object components that draw a sprite or take taps (HOGObject, HogHint): they
// reach their sprite renderer and 2D collider through spriteRenderer() and collider2d().
//
// The game's cached base component (CacheBehaviour) is meant to carry these; until it is in, this
// small base looks them up on the object, and switching to it changes only this file.
#pragma once

#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"

namespace Game::HOG {

class HOGCachedComponent : public engine::Component {
public:
    // None when the object has no such component.
    engine::SpriteRenderer* spriteRenderer() const { return GetComponent<engine::SpriteRenderer>(); }
    engine::Collider2D* collider2d() const { return GetComponent<engine::Collider2D>(); }
};

}  // namespace Game::HOG
