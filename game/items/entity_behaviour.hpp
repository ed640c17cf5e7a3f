// A target in a room that items from the inventory bar are used on: a lock for a key, a socket for
// a gear. Rooms derive from it and react in OnEntityUsed (and optionally the other hooks).
//
//   tap with a cell selected    UseEntity(the selected item)
//   tap with none selected      OnClickWithoutEntity()
//   an item dropped on it       UseEntity(the dragged item) (UICell asks OverlapPoint)
//
//   UseEntity(entity): an item not in `entities` only calls OnInvalidEntityUsed() (it stays in
//   its cell, still selected). An accepted one: entity.Use(removeEntityOnUse) (its cell is emptied
//   when removeEntityOnUse is set; otherwise it stays selected in its cell), OnEntityUsed(),
//   `onUseSound` (none when empty), then `_hint` is solved.
// A room that overrides Awake, Start, OnEnable or OnDisable calls the base version first.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/items/entity.hpp"

namespace Game::Items {

class EntityBehaviour : public CacheBehaviour, public engine::IPointerClickHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    // Abstract: rooms derive from it.
    ~EntityBehaviour() override = 0;

    bool removeEntityOnUse = true;
    std::vector<engine::Weak<Entity>> entities;
    std::string onUseSound;
    engine::Weak<Hints::HintAdapter> _hint;

    void UseEntity(Entity* entity);
    // Whether the point (x and y) lies in this object's 2D collider; false without one.
    virtual bool OverlapPoint(engine::Vec3 point);

    void OnPointerClick(const engine::PointerEventData& eventData) override;

protected:
    virtual void OnEntityUsed() = 0;
    virtual void OnInvalidEntityUsed() {}
    virtual void OnClickWithoutEntity() {}
};

}  // namespace Game::Items
