/*
 * Funnels taps and dropped items into UseEntity, which matches the item against the accepted list
 * and then runs the reactions in a fixed order. A tap takes its item from the selected cell of the
 * current bar, so a missing bar counts the same as no selection. Rooms supply only the hooks.
 */
#include "game/items/entity_behaviour.hpp"

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/ui/inventory/ui_inventory.hpp"

namespace Game::Items {

using UI::Inventory::UICell;
using UI::Inventory::UIInventory;

// Abstract: templates name the rooms' derived targets, which inherit these fields.
ROOMLOCK_REGISTER_COMPONENT(EntityBehaviour, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("removeEntityOnUse", &EntityBehaviour::removeEntityOnUse);
    t.Field("entities", &EntityBehaviour::entities);
    t.Field("onUseSound", &EntityBehaviour::onUseSound);
    t.Field("_hint", &EntityBehaviour::_hint);
});

EntityBehaviour::~EntityBehaviour() = default;

void EntityBehaviour::OnPointerClick(const engine::PointerEventData&) {
    UIInventory* bar = UIInventory::Current(world());
    UICell* cell = bar ? bar->SelectedCell() : nullptr;
    if (!cell) {
        OnClickWithoutEntity();
        return;
    }
    UseEntity(cell->GetEntity());
}

void EntityBehaviour::UseEntity(Entity* entity) {
    if (!entity) return;
    bool accepted = false;
    // Items match by identity, not by look. An expired handle gives null and cannot match, because
    // a null entity has already returned; an empty list accepts nothing.
    for (const auto& candidate : entities)
        if (candidate.Get() == entity) {
            accepted = true;
            break;
        }
    if (!accepted) {
        OnInvalidEntityUsed();
        return;
    }
    // Use and OnEntityUsed are virtual and may destroy this component, so the weak handle is
    // checked after each one before any member is read again.
    engine::Weak<EntityBehaviour> self(this);
    entity->Use(removeEntityOnUse);
    if (!self) return;
    OnEntityUsed();
    if (!self) return;
    if (!onUseSound.empty())
        if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) audio->PlaySound(onUseSound);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

bool EntityBehaviour::OverlapPoint(engine::Vec3 point) {
    engine::Collider2D* collider = GetComponent<engine::Collider2D>();
    if (!collider) return false;
    return collider->OverlapPoint({point.x, point.y});
}

}  // namespace Game::Items
