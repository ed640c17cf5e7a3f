// Something that shows one sprite and lets animations and video players swap it: a sprite
// renderer, an interface image. Components that show a sprite implement it; for a plain
// SpriteRenderer, FindSpriteTarget wraps the renderer.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/sprite.hpp"

namespace engine {

class GameObject;

class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    virtual std::shared_ptr<Sprite> GetSprite() const = 0;
    virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;
};

// Sets the sprite shown on an object: empty when the object has nothing that shows one.
using SpriteSetter = std::function<void(std::shared_ptr<Sprite>)>;

// The object's ISpriteTarget component, else its SpriteRenderer, as a setter that does nothing
// once that component is gone. Empty when there is neither.
SpriteSetter FindSpriteTarget(GameObject& object);

}  // namespace engine
