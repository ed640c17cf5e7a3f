// The hint effect: a glow that appears over the hinted object, turns twice and fades, then hides.
// It starts hidden.
#pragma once

#include "engine/core/math.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/tween/sequence_handle.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::HOG {

class HogHint : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float FADE_TIME = 0.2f;
    static constexpr float FADE_OUT_AT = 1.4f;
    static constexpr float TURN_TIME = 1.6f;
    static constexpr float TURN_DEGREES = 720.0f;

    void Start() override;
    // Shows the effect at `position` (world), starting over when it is already showing.
    void Show(engine::Vec3 position);

private:
    engine::SequenceHandle _fade;
    engine::TweenHandle _turn;
    bool _shown = false;
};

}  // namespace Game::HOG
