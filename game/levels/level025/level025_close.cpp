/*
 * Turns a tap into Hide(false) on its controller, which closes the panel without opening the door;
 * with no live controller the tap does nothing.
 */
#include "game/levels/level025/level025_close.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/level025/level025_controller.hpp"

namespace Game::Levels::Level025 {

ROOMLOCK_REGISTER_COMPONENT(Level025Close, [](auto& t) { t.Field("controller", &Level025Close::controller); });

void Level025Close::OnPointerClick(const engine::PointerEventData&) {
    if (Level025Controller* owner = controller.Get()) owner->Hide(false);
}

}  // namespace Game::Levels::Level025
