/*
 * Moves an item from the room to the inventory and reports its use. Pickup checks the bar, hides
 * the object and triggers an event that carries the item; the bar itself is not filled here. Use
 * empties the item's cell on request. Both end by solving the hint tied to that step, and the
 * combine queries only answer which items match.
 */
#include "engine/scene/configuration_check.hpp"
#include "game/items/entity.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/core/events_manager.hpp"
#include "game/ui/inventory/ui_inventory.hpp"

namespace Game::Items {

using UI::Inventory::UICell;
using UI::Inventory::UIInventory;

ROOMLOCK_REGISTER_COMPONENT(Entity, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("inventoryIconDrawable", &Entity::inventoryIconDrawable);
    t.Field("combineWith", &Entity::combineWith);
    t.Field("combineResult", &Entity::combineResult);
    t.Field("silenPickupSound", &Entity::silenPickupSound);
    t.Field("_pickupHint", &Entity::_pickupHint);
    t.Field("_useHint", &Entity::_useHint);
    t.Method("Pickup", &Entity::Pickup);
    t.Method("Use", &Entity::Use);
});

void Entity::Start() {
    CacheBehaviour::Start();
    _pickupEntityEventData.entity = this;
}

std::shared_ptr<engine::Sprite> Entity::GetDrawable() {
    if (inventoryIconDrawable) return inventoryIconDrawable.shared();
    engine::SpriteRenderer* renderer = spriteRenderer();
    return renderer ? renderer->sprite() : nullptr;
}

std::vector<Entity*> Entity::GetCombineWith() const {
    std::vector<Entity*> out;
    out.reserve(combineWith.size());
    for (const auto& partner : combineWith)
        if (Entity* live = partner.Get()) out.push_back(live);
    return out;
}

bool Entity::EqualsCombineWith(const Entity* entity) const {
    if (!entity) return false;
    for (const Entity* partner : GetCombineWith())
        if (partner == entity) return true;
    return false;
}

void Entity::OnPointerClick(const engine::PointerEventData&) {
    UIInventory* bar = UIInventory::Current(world());
    // A tap on a full bar ends here quietly, without the warning Pickup would log.
    if (!bar || !bar->GetFreeCell()) return;
    Pickup(false);
}

void Entity::Pickup(bool silentFlag) {
    // With no bar in the world both checks are skipped and the pickup goes ahead.
    if (UIInventory* bar = UIInventory::Current(world())) {
        // Tested before the free cell: an item already held in a full bar must not be made active
        // in the room again.
        if (bar->CellWithEntity(this)) {
            engine::Log::Warning("Entity " + transform().GetPath() + " is in the inventory already; not picked up again");
            return;
        }
        if (!bar->GetFreeCell()) {
            // Nowhere to put it: it waits in the room (shown, so a tap takes it once a cell is free).
            engine::Log::Warning("Entity " + transform().GetPath() + ": the inventory is full; the item stays in the room");
            gameObject().SetActive(true);
            return;
        }
    }
    // Set here as well as in Start, because a pickup can come before Start has run.
    _pickupEntityEventData.entity = this;
    _pickupEntityEventData.silent = silentFlag;
    // Listeners run inside TriggerEvent and may destroy this item. The weak handle lets the code
    // below stop before it touches members of a dead object.
    engine::Weak<Entity> self(this);
    // Hidden before the event, so listeners find the item already gone from the room.
    gameObject().SetActive(false);
    if (Managers::EventsManager* bus = Managers::EventsManager::Instance()) bus->TriggerEvent(_pickupEntityEventData);
    if (!self) return;
    if (Managers::AudioManager* audio = Managers::AudioManager::Instance()) {
        if (!silentFlag) audio->PlaySound(PICKUP_SOUND);
        else if (!silenPickupSound.empty()) audio->PlaySound(silenPickupSound);
    }
    if (Hints::HintAdapter* hint = _pickupHint.Get()) hint->Solve();
}

void Entity::Use(bool removeOnUse) {
    if (removeOnUse)
        if (UIInventory* bar = UIInventory::Current(world()))
            if (UICell* cell = bar->CellWithEntity(this)) cell->Clean();
    // Solved whether or not the item was removed, and also when no cell held it.
    if (Hints::HintAdapter* hint = _useHint.Get()) hint->Solve();
}

void Entity::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("inventoryIconDrawable", inventoryIconDrawable);
}

}  // namespace Game::Items
