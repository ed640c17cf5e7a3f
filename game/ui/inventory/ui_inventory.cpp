/*
 * Keeps the ordered row of cells, answers lookups over it and merges items that combine. Lookups
 * scan from the front and skip cells that no longer exist, so cell order decides which one wins.
 * AutoCombine is called by a cell after it announces an arrival, and may itself bring in a new
 * item through Pickup, so it reads the cells afresh as it goes.
 */
#include "game/ui/inventory/ui_inventory.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "game/items/entity.hpp"
#include "game/ui/ui_manager.hpp"

namespace Game::UI::Inventory {

using Items::Entity;

ROOMLOCK_REGISTER_COMPONENT(UIInventory, [](auto& t) {
    t.Field("cells", &UIInventory::cells);
    t.Field("levelName", &UIInventory::levelName);
    t.Method("DeselectAll", &UIInventory::DeselectAll);
    t.Method("Cleanup", &UIInventory::Cleanup);
    t.Method("AutoCombine", &UIInventory::AutoCombine);
});

UIInventory* UIInventory::Current(engine::World& world) {
    if (Managers::UIManager* ui = Managers::UIManager::Instance())
        if (UIInventory* bar = ui->GetInventoryController()) return bar;
    return world.FindObjectOfType<UIInventory>();
}

void UIInventory::Awake() {
    if (Managers::UIManager* ui = Managers::UIManager::Instance()) ui->SetInventoryController(this);
}

UICell* UIInventory::GetFreeCell() const {
    for (const auto& weak : cells)
        if (UICell* cell = weak.Get(); cell && cell->Empty()) return cell;
    return nullptr;
}

UICell* UIInventory::SelectedCell() const {
    for (const auto& weak : cells)
        if (UICell* cell = weak.Get(); cell && cell->Selected()) return cell;
    return nullptr;
}

UICell* UIInventory::CellWithEntity(const Entity* entity) const {
    // An empty cell also reports a null item, so without this test a null argument would match the
    // first empty cell.
    if (!entity) return nullptr;
    for (const auto& weak : cells)
        if (UICell* cell = weak.Get(); cell && cell->GetEntity() == entity) return cell;
    return nullptr;
}

void UIInventory::DeselectAll() {
    for (const auto& weak : cells)
        if (UICell* cell = weak.Get()) cell->Deselect();
}

void UIInventory::Cleanup() {
    for (const auto& weak : cells)
        if (UICell* cell = weak.Get()) cell->Clean();
}

void UIInventory::SetLevelName(const std::string& name) {
    if (engine::Text* label = levelName.Get()) label->SetText(name);
}

// Example: cells 0, 1 and 2 hold X, Y and Z, and X with Y gives W. If W lands in cell 0, the inner
// loop continues at cell 2 and tries W with Z.
void UIInventory::AutoCombine() {
    engine::Weak<UIInventory> self(this);
    for (size_t a = 0; a < cells.size(); ++a) {
        UICell* first = cells[a].Get();
        if (!first || first->Empty() || first->Locked()) continue;
        // Using or picking up items can run listeners that destroy the bar, so self is tested
        // before cells is touched again.
        for (size_t b = 0; b < cells.size() && self; ++b) {
            // Read again on every step, because the previous combination may have emptied or
            // refilled this cell.
            first = cells[a].Get();
            if (!first || first->Empty()) break;
            // A combination takes two items: an item listing itself does not merge alone.
            if (b == a) continue;
            UICell* second = cells[b].Get();
            if (!second || second->Empty() || second->Locked()) continue;
            Entity* giver = first->GetEntity();
            Entity* partner = second->GetEntity();
            if (!giver->EqualsCombineWith(partner)) continue;
            Entity* result = giver->GetCombineResult();
            if (!result) result = partner->GetCombineResult();
            if (!result) {
                engine::Log::Error("Entity " + giver->transform().GetPath() + " combines with " +
                                   partner->transform().GetPath() + " but neither has a combineResult; kept apart");
                continue;
            }
            // The result was fetched beforehand, and both items go before it is picked up, so that
            // even a full bar can have room for it.
            giver->Use(true);
            partner->Use(true);
            result->Pickup(true);
        }
        if (!self) return;
    }
}

}  // namespace Game::UI::Inventory
