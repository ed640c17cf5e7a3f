// The marker of a miss. The controller keeps a pool of them and shows one where the player missed:
// the marker's sprite appears and its animator gets the trigger "Cross". The end of the cross
// animation calls OnAnimationCompleted (an animation event bound in the template), which hides the
// sprite again. Markers start hidden.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/math.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace Game::HOG {

class HogCross : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* CROSS_TRIGGER = "Cross";

    // Configured; each is the object's own component when left empty.
    engine::Weak<engine::Animator> animator;
    engine::Weak<engine::SpriteRenderer> renderer2d;

    // Shows the marker at `position` (world) and plays the cross animation.
    void Activate(engine::Vec3 position);
    // Hides the marker.
    void OnAnimationCompleted();
    bool shown() const;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace Game::HOG
