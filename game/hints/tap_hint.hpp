// "Tap here": the circle effect pulses over the target (or wherever the room placed it when no
// target is set).
#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/i_hint.hpp"

namespace Game::Hints {

class TapHint : public engine::Component, public IHint {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::ParticleSystem> _circleEffect;
    // Required (--check-assets); should it be gone at run time, the effect stays where it is.
    engine::Weak<engine::Transform> _targetTransform;

    void Show() override;
    // --check-assets: the circle has to point at something: the target is required.
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;
};

}  // namespace Game::Hints
