// The inventory bar on the game screen: its cells in order and the level name label. It registers
// with UIManager on creation, which empties it (Cleanup) whenever a level is loaded.
//
//   AutoCombine()   run whenever an item has arrived: for each unlocked cell A holding an item, in
//                   order, and each other unlocked cell B holding an item, in order, while A holds
//                   one: when A's item lists B's, both are used up and A's combineResult (B's, when
//                   A's has none) is picked up silently. The result takes the first free cell, which
//                   may be A's: the scan then goes on with the result as A's item.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/inventory/ui_cell.hpp"

namespace Game::UI::Inventory {

class UIInventory : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    // The bar registered with UIManager; without one, the first active bar in the world (or none).
    static UIInventory* Current(engine::World& world);

    std::vector<engine::Weak<UICell>> cells;
    engine::Weak<engine::Text> levelName;

    // The first cell without an item, or none.
    UICell* GetFreeCell() const;
    // The first selected cell, or none.
    UICell* SelectedCell() const;
    // The first cell holding `entity`, or none.
    UICell* CellWithEntity(const Items::Entity* entity) const;
    void DeselectAll();
    void Cleanup();
    void SetLevelName(const std::string& name);
    void AutoCombine();

    void Awake() override;
};

}  // namespace Game::UI::Inventory
