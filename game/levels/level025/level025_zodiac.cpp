/*
 * Passes each finished snap on to the controller's CheckPuzzle, which then reads all the dials;
 * with no live controller nothing is tested.
 */
#include "game/levels/level025/level025_zodiac.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/level025/level025_controller.hpp"

namespace Game::Levels::Level025 {

ROOMLOCK_REGISTER_COMPONENT(Level025Zodiac, [](auto& t) {
    t.Base(engine::TypeTag<TwelveStepDialBehaviour>{});
    t.Field("controller", &Level025Zodiac::controller);
});

void Level025Zodiac::OnSnapped() {
    if (Level025Controller* owner = controller.Get()) owner->CheckPuzzle();
}

}  // namespace Game::Levels::Level025
