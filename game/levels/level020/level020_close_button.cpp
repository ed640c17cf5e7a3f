/*
 * Deactivates the object in `view` on a tap and does nothing when that reference is empty; the
 * button keeps no state of its own.
 */
#include "game/levels/level020/level020_close_button.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level020 {

ROOMLOCK_REGISTER_COMPONENT(Level020CloseButton, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("view", &Level020CloseButton::view);
});

void Level020CloseButton::OnPointerClick(const engine::PointerEventData&) {
    if (engine::GameObject* shown = view.Get()) shown->SetActive(false);
}

}  // namespace Game::Levels::Level020
