// One cell of the inventory bar: an interface graphic that draws nothing itself and takes taps and
// drags over its rectangle. It holds at most one item, shown by `entityIconComponent`; while
// selected `selectionView` is active.
//
//   Select()      nothing for an empty or locked cell; else selected, selectionView on,
//                 SelectCellEvent
//   Deselect()    not selected, selectionView off, DeselectCellEvent (once the cell has had its
//                 first frame)
//   Clean()       the held item's object deactivated, deselected, the item dropped, the icon off;
//                 an arrival under way is called off (the cell unlocks)
//   PushEntity(entity, silent)
//                 the item arrives: the cell locks, the icon takes the item's picture, starts over
//                 the item's place in the room and is fitted to `cellSize` (the longer side of a
//                 picture larger than the cell brought down to it, keeping the shape; a square
//                 picture keeps its size). Not silent: it grows to twice its size while flying to
//                 the middle of the screen (0.5 s), and from 0.7 s flies into the cell shrinking
//                 back (1 s); then EntityPickedEvent, the cell unlocks and the bar combines what it
//                 can. Silent: in place at once, EntityPickedEvent, the bar combines (this cell
//                 still locked, so the new item waits for the next pass), then the cell unlocks.
//                 A cell holding another item passes the new one on to the first free cell (with
//                 none free, the item is shown in the room again).
//
// A tap (not at the end of a drag): on the selected cell deselects it; on an empty cell nothing;
// with another cell S selected whose item combines with this one, both items are used up and this
// item's combineResult (S's, when this one has none) is picked up silently; otherwise S is
// deselected and this cell selected.
// A drag moves the cell with the finger (the item's picture follows); on release the item is used
// on the first target in the scene (EntityBehaviour) whose OverlapPoint holds for the finger's
// world point, and the cell jumps back to its place.
//
// Room points reach the icon through the main camera when the bar is on a screen-space canvas.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/pointer_handlers.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "game/items/item_events.hpp"

namespace Game::Items {
class Entity;
}

namespace Game::UI::Inventory {

class UIInventory;

class UICell : public engine::Graphic,
               public engine::IPointerClickHandler,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float GROW_TIME = 0.5f;
    static constexpr float SETTLE_DELAY = 0.7f;
    static constexpr float SETTLE_TIME = 1.0f;
    // Where the fly-in passes, in world units.
    static constexpr engine::Vec3 FLY_POINT{0, 1, 20};

    engine::Weak<engine::Image> entityIconComponent;
    engine::Weak<engine::GameObject> selectionView;
    // The longer side of the picture in the cell, canvas units.
    float cellSize = 130;

    bool Locked() const { return _locked; }
    Items::Entity* GetEntity() const { return _entity.Get(); }
    bool Empty() const { return !_entity; }
    bool Selected() const { return _entity && _selected; }

    void Select();
    void Deselect();
    void Clean();
    void PushEntity(Items::Entity* entity, bool silent);

    // The picture size shown in a cell of `cellSize` for a picture of `size` pixels.
    static engine::Vec2 FitSize(engine::Vec2 size, float cellSize);

    void Start() override;
    void PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext& context) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

private:
    UIInventory* Inventory() const;
    void Arrived();
    void StopArrival();
    // A room's world point on the icon's canvas (x, y; z is the icon's own).
    engine::Vec3 RoomPointOnCanvas(engine::Vec3 roomPoint) const;
    engine::Vec3 PointerWorldPoint(engine::Vec2 screenPoint) const;
    void TakeScreenMultiplier();

    engine::Weak<Items::Entity> _entity;
    bool _selected = false;
    engine::Vec2 _startPosition{};
    bool _dragging = false;  // a drag of a held item is under way: the cell is off its place
    SelectCellEvent _cellSelectEventData;
    DeselectCellEvent _cellDeselectEventData;
    bool _recordsBuilt = false;
    bool _locked = false;
    engine::Vec2 _screenMultiplier{1, 1};
    std::vector<engine::TweenHandle> _arrival;
    int _arrivalSerial = 0;  // tells a finished fly-in of an item since cleaned out from the current one
};

}  // namespace Game::UI::Inventory
