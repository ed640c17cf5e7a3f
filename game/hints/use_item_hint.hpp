// "Use this item there": circles pulse on the inventory cell holding the item and on the target.
// Nothing shows while the item is not in the bar.
#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/i_hint.hpp"
#include "game/items/entity.hpp"

namespace Game::Hints {

class UseItemHint : public engine::Component, public IHint {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::ParticleSystem> _inventoryCircleEffect;
    engine::Weak<engine::ParticleSystem> _sceneCircleEffect;
    engine::Weak<Items::Entity> _entity;
    // Or none: the scene circle stays where the room put it.
    engine::Weak<engine::Transform> _targetTransform;

    void Show() override;
    // --check-assets: the item and where to use it are required.
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;
    // Keeps the scene circle on the target (which may move) after every frame's updates.
    void LateUpdate() override;
};

}  // namespace Game::Hints
