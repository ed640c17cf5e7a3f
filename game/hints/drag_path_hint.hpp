// "Drag this along here": the circle effect travels through the points in order, along straight
// segments (in 3D), over the effect's duration with the chosen easing.
#pragma once

#include <vector>

#include "engine/effects/particle_system.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tween_handle.hpp"
#include "game/hints/i_hint.hpp"

namespace Game::Hints {

class DragPathHint : public engine::Component, public IHint {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<engine::Weak<engine::Transform>> _points;
    engine::Weak<engine::Transform> _circleEffectTransform;
    engine::Weak<engine::ParticleSystem> _circleEffect;
    engine::Easing _ease = engine::Easing::ExpoInOut;

    // The points' world positions when shown (points that no longer exist are left out); starts
    // over when shown again while travelling.
    void Show() override;
    // --check-assets: the path needs two points at least.
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    engine::TweenHandle _travel;
};

}  // namespace Game::Hints
