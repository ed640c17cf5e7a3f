/*
 * Using the item here hands the finger over to another object: the placed lever is activated, then
 * the holder's colliders and the component itself are switched off.
 */
#include "game/levels/level003/level003_lever_holder.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"

namespace Game::Levels::Level003 {

ROOMLOCK_REGISTER_COMPONENT(Level003LeverHolder, [](auto& t) {
    t.Base(engine::TypeTag<Items::EntityBehaviour>{});
    t.Field("leverPlaced", &Level003LeverHolder::leverPlaced);
});

void Level003LeverHolder::OnEntityUsed() {
    // With no lever set this step is skipped, and the rest still runs.
    if (engine::GameObject* lever = leverPlaced.Get()) lever->SetActive(true);
    PlayLevelSound(PLACED_SOUND);
    // The placed lever takes the finger from now on.
    SwitchCollidersOff(gameObject());
    SetEnabled(false);
}

void Level003LeverHolder::CheckConfiguration(engine::ConfigurationCheck& check) const { RequireStepHint(check, _hint); }

}  // namespace Game::Levels::Level003
