// "Drag this there": the circle effect travels from one point to another over the effect's
// duration, easing in and out.
#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/hints/i_hint.hpp"

namespace Game::Hints {

class DragHint : public engine::Component, public IHint {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::Transform> _fromPointTransform;
    engine::Weak<engine::Transform> _toPointTransform;
    // What travels (the effect's object or one above it).
    engine::Weak<engine::Transform> _circleEffectTransform;
    engine::Weak<engine::ParticleSystem> _circleEffect;

    // Starts over when shown again while travelling. Nothing without the travelling transform or
    // either point.
    void Show() override;
    // --check-assets: both ends of the drag are required.
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    engine::TweenHandle _travel;
};

}  // namespace Game::Hints
