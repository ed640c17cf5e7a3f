// Keeps a hint's circle on the screen long enough to be noticed: added to a circle effect's object
// when a hint shows it, it plays the pulses again each time they die out, until the player next
// presses on the game (after a short grace, so the press that asked for the hint does not count)
// or SHOW_SECONDS have passed. Then the effect stops emitting and its last pulses fade out, and a
// circle travelling along a path stops travelling.
#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace Game::Hints {

class HintKeepAlive : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SHOW_SECONDS = 8.0f;
    static constexpr float GRACE_SECONDS = 0.5f;

    // Starts (again) keeping `effect` alive: the effect on this object.
    static void Keep(engine::ParticleSystem& effect);

    bool keeping() const { return _keeping; }
    float elapsed() const { return _elapsed; }

    void Update() override;

private:
    void Finish();

    engine::Weak<engine::ParticleSystem> _effect;
    float _elapsed = 0;
    bool _keeping = false;
};

}  // namespace Game::Hints
