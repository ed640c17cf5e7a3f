/*
 * Turns a tap into showing the linked view and leaves closing it to others.
 */
#include "game/levels/level020/level020_telescope.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"

namespace Game::Levels::Level020 {

ROOMLOCK_REGISTER_COMPONENT(Level020Telescope, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_hint", &Level020Telescope::_hint);
    t.Field("view", &Level020Telescope::view);
});

void Level020Telescope::OnPointerClick(const engine::PointerEventData&) {
    if (!enabled()) return;
    engine::GameObject* shown = view.Get();
    // A view that is already open ends the tap here, so the sounds and the hint only follow a
    // change from hidden to shown.
    if (!shown || shown->activeSelf()) return;
    shown->SetActive(true);
    PlayLevelSound("Step");
    PlayLevelSound("Breathing");
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

}  // namespace Game::Levels::Level020
