/*
 * Opens the room's door once no curtain blocks it. Taps and finished curtains share TryOpen, which
 * may be called repeatedly because `_opened` lets it succeed once.
 */
#include "game/levels/level007/level007_door.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level007/level007_curtain.hpp"

namespace Game::Levels::Level007 {

ROOMLOCK_REGISTER_COMPONENT(Level007Door, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("curtains", &Level007Door::curtains);
});

void Level007Door::OnPointerClick(const engine::PointerEventData&) { TryOpen(); }

void Level007Door::TryOpen() {
    if (_opened) return;
    for (const auto& curtain : curtains) {
        Level007Curtain* piece = curtain.Get();
        // An expired curtain does not block, nor does one without a collider; with an empty list
        // the door opens at the first request.
        if (!piece) continue;
        const engine::Collider2D* collider = piece->gameObject().GetComponent<engine::Collider2D>();
        if (collider && collider->enabled()) return;
    }
    // Colliders go off before gathering ends, so the first curtain to finish may open the door and
    // the second's request then returns early.
    _opened = true;
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
    OpenLevelDoor();
}

}  // namespace Game::Levels::Level007
