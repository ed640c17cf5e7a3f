// A jelly squash when the sprite is tapped: its scale punches out by (0.1, -0.2, 0) and springs
// back over 0.8 s. A tap during a squash first completes the running one, so the scale always
// returns to where it was and never drifts.
#pragma once

#include "engine/input/pointer_handlers.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Components {

class JellyClickEffect : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr engine::Vec3 PUNCH{0.1f, -0.2f, 0.0f};
    static constexpr float DURATION = 0.8f;
    static constexpr int VIBRATO = 5;
    static constexpr float ELASTICITY = 1.0f;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // The running squash (dead when none runs).
    const engine::TweenHandle& squash() const { return _tween; }

private:
    engine::TweenHandle _tween;
};

}  // namespace Game::Components
