// "Take this item from the bar and drag it along here": a circle pulses on the cell holding the
// item while another travels through the path points (straight segments, over the scene circle's
// duration, with the chosen easing). Nothing shows while the item is not in the bar.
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
#include "game/items/entity.hpp"

namespace Game::Hints {

class SelectAndDragHint : public engine::Component, public IHint {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::Transform> _sceneCircleEffectTransform;
    engine::Weak<engine::Transform> _inventoryCircleEffectTransform;
    engine::Weak<engine::ParticleSystem> _sceneCircleEffect;
    engine::Weak<engine::ParticleSystem> _inventoryCircleEffect;
    std::vector<engine::Weak<engine::Transform>> _pathPointsTransform;
    engine::Weak<Items::Entity> _entity;
    engine::Easing _ease = engine::Easing::ExpoInOut;

    void Show() override;
    // --check-assets: the item and a path to drag it along are required.
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    engine::TweenHandle _travel;
};

}  // namespace Game::Hints
