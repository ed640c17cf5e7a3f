// The marker of a miss. The controller keeps a pool of them and shows one where the player missed;
// it hides itself when its animation has played (OnAnimationCompleted) and starts hidden.
//
// The cross animation is `animationTime` seconds of the marker at full strength; it ends in
// OnAnimationCompleted, which a template animation may equally call through an animation event.
#pragma once

#include "engine/core/math.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/sequence_handle.hpp"

namespace Game::HOG {

class HogCross : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    // The marker's picture; the object's own sprite renderer when not configured.
    engine::Weak<engine::SpriteRenderer> renderer2d;
    float animationTime = 0.6f;

    // Shows the marker at `position` (world) and plays its animation from the start.
    void Activate(engine::Vec3 position);
    // Hides the marker.
    void OnAnimationCompleted();
    bool shown() const;

    void OnEnable() override;

private:
    engine::SpriteRenderer* Renderer();

    engine::SequenceHandle _animation;
};

}  // namespace Game::HOG
