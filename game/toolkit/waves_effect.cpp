/*
 * Keeps a phase, counted as a fraction of PERIOD, and hands it to the renderer cached at creation.
 */
#include "game/toolkit/waves_effect.hpp"

#include <cmath>

#include "engine/core/math.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"

namespace Game::Components {

ROOMLOCK_REGISTER_COMPONENT(WavesEffect);

void WavesEffect::Awake() { _effectMaterial = GetComponent<engine::SpriteRenderer>(); }

void WavesEffect::FixedUpdate() {
    engine::SpriteRenderer* renderer = _effectMaterial.Get();
    if (!renderer) return;
    const float next = _time + world().time().fixedDeltaTime / PERIOD;
    // Dropping only the whole part keeps the overshoot when the phase wraps: 1.001 becomes 0.001,
    // not 0.
    _time = engine::Clamp01(next - std::floor(next));
    renderer->SetFloat(TIME_PROPERTY, _time);
}

}  // namespace Game::Components
