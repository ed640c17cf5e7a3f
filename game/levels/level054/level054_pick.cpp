/*
 * Passes the end of a dial's snap on to the controller, which judges both picks together; a pick
 * without a controller does nothing more.
 */
#include "game/levels/level054/level054_pick.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/level054/level054_controller.hpp"

namespace Game::Levels::Level054 {

ROOMLOCK_REGISTER_COMPONENT(Level054Pick, [](auto& t) {
    t.Base(engine::TypeTag<TwelveStepDialBehaviour>{});
    t.Field("controller", &Level054Pick::controller);
});

void Level054Pick::OnSnapped() {
    if (Level054Controller* owner = controller.Get()) owner->CheckPuzzle();
}

}  // namespace Game::Levels::Level054
