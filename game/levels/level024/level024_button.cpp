/*
 * Passes a tap to the linked window as a left or right turn, and keeps no state of the turn
 * itself, since the window refuses a turn while it is sliding or disabled.
 */
#include "game/levels/level024/level024_button.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/level024/level024_cell.hpp"

namespace Game::Levels::Level024 {

ROOMLOCK_REGISTER_COMPONENT(Level024Button, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("cell", &Level024Button::cell);
    t.Field("leftDirection", &Level024Button::leftDirection);
});

void Level024Button::OnPointerClick(const engine::PointerEventData&) {
    Level024Cell* window = cell.Get();
    if (!window || !isActiveAndEnabled()) return;
    if (leftDirection)
        window->TurnLeft();
    else
        window->TurnRight();
}

}  // namespace Game::Levels::Level024
