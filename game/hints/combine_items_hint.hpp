// "Combine these two items": a circle pulses on each of the two inventory cells. Nothing shows
// unless both items are in the bar.
#pragma once

#include "engine/effects/particle_system.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/i_hint.hpp"
#include "game/items/entity.hpp"

namespace Game::Hints {

class CombineItemsHint : public engine::Component, public IHint {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<engine::ParticleSystem> _inventoryCircleEffectAlpha;
    engine::Weak<engine::ParticleSystem> _inventoryCircleEffectBeta;
    engine::Weak<Items::Entity> _alphaEntity;
    engine::Weak<Items::Entity> _betaEntity;

    void Show() override;
    // --check-assets: both items are required.
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;
};

}  // namespace Game::Hints
