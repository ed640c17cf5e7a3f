// An item in a room that the player picks up into the inventory bar. It sits on a room object
// with a sprite renderer and a 2D collider.
//
//   tap                 Pickup(false) when the bar has a free cell; nothing when it is full
//   Pickup(silent)      deactivates the item's object, triggers its PickupEntityEvent (the level
//                       flow puts the item into the first free cell), plays "Pickup" or, when
//                       silent, `silenPickupSound` (none when empty), and solves `_pickupHint`.
//                       Rooms call Pickup(true) to hand the player an item.
//                       With a full bar the item stays where it is (active in the room, so a tap
//                       takes it once a cell is free) and nothing is triggered: an item handed
//                       over is never lost.
//   Use(removeOnUse)    empties the cell holding the item when asked to; solves `_useHint`.
//
// Combining: `combineWith` lists the items this one merges with; `combineResult` is what the merge
// gives when this item is the result-giving side (see UIInventory::AutoCombine and UICell taps).
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/item_events.hpp"

namespace Game::Items {

class Entity : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr const char* PICKUP_SOUND = "Pickup";

    // The picture in the cell; none: the item's own sprite.
    engine::AssetRef<engine::Sprite> inventoryIconDrawable;
    std::vector<engine::Weak<Entity>> combineWith;
    engine::Weak<Entity> combineResult;
    // Played on a silent pickup; empty for none.
    std::string silenPickupSound;
    engine::Weak<Hints::HintAdapter> _pickupHint;
    engine::Weak<Hints::HintAdapter> _useHint;

    engine::Transform* GetTransform() { return _transform ? _transform : &transform(); }
    // inventoryIconDrawable when set, else the sprite of the item's own renderer (or none).
    std::shared_ptr<engine::Sprite> GetDrawable();
    // The live items of combineWith, in order.
    virtual std::vector<Entity*> GetCombineWith() const;
    Entity* GetCombineResult() const { return combineResult.Get(); }
    // Whether `entity` is one of GetCombineWith() (the same object, not a look-alike).
    virtual bool EqualsCombineWith(const Entity* entity) const;

    void Pickup(bool silentFlag);
    virtual void Use(bool removeOnUse);

    // The record re-sent at every pickup.
    const PickupEntityEvent& pickupEntityEventData() const { return _pickupEntityEventData; }

    void Start() override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // --check-assets: an item shows its icon in the inventory bar, so the icon is required.
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    PickupEntityEvent _pickupEntityEventData;
};

}  // namespace Game::Items
