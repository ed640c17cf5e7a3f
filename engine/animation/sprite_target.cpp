/*
 * Picks what shows an object's sprite, preferring the first ISpriteTarget among its components,
 * and wraps it in a setter that holds it weakly.
 */
#include "engine/animation/sprite_target.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

SpriteSetter FindSpriteTarget(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* target = dynamic_cast<ISpriteTarget*>(c.get())) {
            // The interface pointer cannot tell whether its component still exists, so a weak
            // handle to the component guards it.
            Weak<Component> alive(c.get());
            return [alive, target](std::shared_ptr<Sprite> sprite) {
                if (alive) target->SetSprite(std::move(sprite));
            };
        }
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        Weak<SpriteRenderer> weak(renderer);
        return [weak](std::shared_ptr<Sprite> sprite) {
            if (SpriteRenderer* r = weak.Get()) r->SetSprite(std::move(sprite));
        };
    }
    return {};
}

}  // namespace engine
