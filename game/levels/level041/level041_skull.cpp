/*
 * Reveals the chain the first time the entity is used, then retires the skull by switching off its
 * colliders and this component.
 */
#include "game/levels/level041/level041_skull.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level041 {

ROOMLOCK_REGISTER_COMPONENT(Level041Skull, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("chain", &Level041Skull::chain);
});

void Level041Skull::OnEntityUsed() {
    // `_chainShown` is set even when `chain` is empty, so the reveal is attempted only once.
    if (_chainShown) return;
    _chainShown = true;
    if (engine::GameObject* shown = chain.Get()) shown->SetActive(true);
    SwitchCollidersOff(gameObject());
    SetEnabled(false);
}

void Level041Skull::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("chain", chain);
    RequireStepHint(check, _hint);
}

}  // namespace Game::Levels::Level041
