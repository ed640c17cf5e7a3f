/*
 * Brings the lens into play by switching on its game object and then the component itself. An
 * empty `lens` makes the call do nothing.
 */
#include "game/levels/level042/level042_lens_activator.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "game/levels/level042/level042_lens.hpp"

namespace Game::Levels::Level042 {

ROOMLOCK_REGISTER_COMPONENT(Level042LensActivator, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("lens", &Level042LensActivator::lens);
});

void Level042LensActivator::Activate() {
    Level042Lens* held = lens.Get();
    if (!held) return;
    held->gameObject().SetActive(true);
    // Separate from the object's active state: a component left disabled would stay so on an
    // active object.
    held->SetEnabled(true);
}

void Level042LensActivator::CheckConfiguration(engine::ConfigurationCheck& check) const { check.Require("lens", lens); }

}  // namespace Game::Levels::Level042
