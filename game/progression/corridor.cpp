/*
 * Turns a tap on the passage into a CompleteLevelEvent on the event bus. The component and its
 * collider are switched as a pair, so a disabled corridor neither reacts to taps nor catches them.
 */
#include "game/progression/corridor.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "game/core/events_manager.hpp"
#include "game/progression/level_events.hpp"

namespace Game {

ROOMLOCK_REGISTER_COMPONENT(Corridor, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Method("Enable", &Corridor::Enable);
    t.Method("Disable", &Corridor::Disable);
});

void Corridor::Enable() { SetActiveParts(true); }

void Corridor::Disable() { SetActiveParts(false); }

void Corridor::SetActiveParts(bool enabled) {
    SetEnabled(enabled);
    // Also before the caches are filled (a corridor placed while its object is still inactive).
    engine::Collider2D* collider = _collider2D ? _collider2D.Get() : GetComponent<engine::Collider2D>();
    if (collider) collider->SetEnabled(enabled);
}

bool Corridor::tappable() const {
    const engine::Collider2D* collider = _collider2D ? _collider2D.Get() : GetComponent<engine::Collider2D>();
    // An enabled component is not enough: with its collider missing or not live, no tap could
    // reach it.
    return isActiveAndEnabled() && collider && collider->isLive();
}

void Corridor::OnPointerClick(const engine::PointerEventData&) {
    // Switched off before the event goes out, so the passage is already inert while the listeners
    // react. It stays off even when there is no bus.
    Disable();
    Managers::EventsManager* bus = Managers::EventsManager::Instance();
    if (!bus) {
        engine::Log::Error("Corridor: no EventsManager to hear that the level is complete");
        return;
    }
    CompleteLevelEvent completed;
    bus->TriggerEvent(completed);
}

}  // namespace Game
