/*
 * Takes an item into an inventory cell, flies its picture in from the room, and turns taps and
 * drags into selection, combination and use on room targets. PushEntity locks the cell until the
 * arrival ends, and the lock keeps Select and the bar's AutoCombine away from it meanwhile.
 * Outcomes are announced through events whose listeners may destroy the cell, so code that
 * continues after such a call holds a weak reference to itself and checks it. Positions pass
 * between room, screen and canvas coordinates, each conversion having a fallback when a camera or
 * canvas is absent.
 */
#include "game/ui/inventory/ui_cell.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/events_manager.hpp"
#include "game/items/entity.hpp"
#include "game/items/entity_behaviour.hpp"
#include "game/ui/inventory/ui_inventory.hpp"

namespace Game::UI::Inventory {

using Items::Entity;
using Items::EntityBehaviour;

ROOMLOCK_REGISTER_COMPONENT(UICell, [](auto& t) {
    t.Base(engine::TypeTag<engine::Graphic>{});
    t.Field("entityIconComponent", &UICell::entityIconComponent);
    t.Field("selectionView", &UICell::selectionView);
    t.Field("cellSize", &UICell::cellSize);
    t.Method("Select", &UICell::Select);
    t.Method("Deselect", &UICell::Deselect);
    t.Method("Clean", &UICell::Clean);
});

namespace {

// With no events manager the record is dropped silently; the cell's own state has changed all the
// same.
void TriggerCellEvent(IEvent& record) {
    if (Managers::EventsManager* bus = Managers::EventsManager::Instance()) bus->TriggerEvent(record);
}

}  // namespace

// Only the longer side is compared with the cell: with cellSize 130, 260x130 becomes 130x65,
// 100x50 stays as it is, and 200x200 also stays because neither strict comparison holds.
engine::Vec2 UICell::FitSize(engine::Vec2 size, float cellSize) {
    float w = size.x, h = size.y;
    if (w > h && w > cellSize) {
        h = h * cellSize / w;
        w = cellSize;
    } else if (h > w && h > cellSize) {
        w = w * cellSize / h;
        h = cellSize;
    }
    return {w, h};
}

void UICell::Start() {
    _cellSelectEventData = SelectCellEvent();
    _cellDeselectEventData = DeselectCellEvent();
    // Until this is set, Select and Deselect change the state and the view but send no event.
    _recordsBuilt = true;
    TakeScreenMultiplier();
}

void UICell::PopulateMesh(engine::UIMesh& mesh, const engine::UIMeshContext&) { mesh.Clear(); }

UIInventory* UICell::Inventory() const {
    if (UIInventory* own = gameObject().GetComponentInParent<UIInventory>()) return own;
    return UIInventory::Current(world());
}

// Gives canvas units per screen pixel, used to scale drag deltas: a canvas 1920 wide on a screen
// 960 wide gives 2, so a 10 pixel drag moves the cell 20 units.
void UICell::TakeScreenMultiplier() {
    const engine::Screen& screen = world().GetSystem<engine::Screen>();
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(transform());
    engine::RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
    // Also keeps the division below from meeting a zero screen size.
    if (!canvasRect || screen.width <= 0 || screen.height <= 0) {
        _screenMultiplier = {1, 1};
        return;
    }
    const engine::Vec2 size = canvasRect->size();
    _screenMultiplier = {size.x / static_cast<float>(screen.width), size.y / static_cast<float>(screen.height)};
}

engine::Vec3 UICell::RoomPointOnCanvas(engine::Vec3 roomPoint) const {
    engine::Image* icon = entityIconComponent.Get();
    // The icon keeps its own depth; only x and y come from the room point.
    const float z = icon ? icon->transform().position().z : 0.0f;
    engine::Canvas* canvas = engine::Canvas::RootCanvasOf(transform());
    if (canvas && canvas->renderMode == engine::CanvasRenderMode::ScreenSpaceOverlay) {
        // A screen-space canvas is laid out in screen pixels.
        if (engine::Camera* camera = engine::Camera::Main(world())) {
            const engine::Vec3 screen = camera->WorldToScreenPoint(roomPoint);
            return {screen.x, screen.y, z};
        }
    }
    return {roomPoint.x, roomPoint.y, z};
}

engine::Vec3 UICell::PointerWorldPoint(engine::Vec2 screenPoint) const {
    engine::Camera* camera = engine::Camera::Main(world());
    // Without a main camera the screen pixels themselves serve as the world point.
    if (!camera) return {screenPoint, 0};
    engine::Vec3 point = camera->ScreenToWorldPoint({screenPoint, 0});
    point.z = 0;
    return point;
}

// ---- selection ----------------------------------------------------------------------------------

void UICell::Select() {
    Entity* entity = _entity.Get();
    // Other cells are not touched here; OnPointerClick deselects the previously selected one
    // before calling this.
    if (!entity || _locked) return;
    _selected = true;
    if (engine::GameObject* view = selectionView.Get()) view->SetActive(true);
    _cellSelectEventData.entity = entity;
    if (_recordsBuilt) TriggerCellEvent(_cellSelectEventData);
}

void UICell::Deselect() {
    _selected = false;
    if (engine::GameObject* view = selectionView.Get()) view->SetActive(false);
    // The event goes out even if the cell was not selected, and its entity is null for an empty
    // cell.
    _cellDeselectEventData.entity = _entity.Get();
    if (_recordsBuilt) TriggerCellEvent(_cellDeselectEventData);
}

void UICell::Clean() {
    // The order matters: stopping the arrival drops the callback that would have unlocked the
    // cell, so the lock is released by hand, and Deselect runs before the item is dropped so that
    // its event still names it.
    StopArrival();
    _locked = false;
    if (Entity* entity = _entity.Get()) entity->gameObject().SetActive(false);
    Deselect();
    _entity.Reset();
    if (engine::Image* icon = entityIconComponent.Get()) icon->SetEnabled(false);
}

// ---- arrival ------------------------------------------------------------------------------------

void UICell::StopArrival() {
    // Makes a completion callback from an earlier fly-in harmless: one that captured serial 3
    // finds 4 here and does nothing.
    ++_arrivalSerial;
    for (const engine::TweenHandle& tween : _arrival) tween.Stop();
    _arrival.clear();
}

void UICell::PushEntity(Entity* entity, bool silent) {
    if (!entity) {
        engine::Log::Error("UICell " + transform().GetPath() + ": PushEntity without an item");
        return;
    }
    // Pushing the item already held passes this test and simply restarts its arrival.
    if (Entity* held = _entity.Get(); held && held != entity) {
        // Never drop the item held: the new one takes the first free cell, or waits in the room.
        UIInventory* bar = Inventory();
        if (UICell* free = bar ? bar->GetFreeCell() : nullptr) {
            // The chosen cell is empty, so it accepts the item itself and the forwarding goes no
            // further than one step.
            free->PushEntity(entity, silent);
            return;
        }
        engine::Log::Error("UICell " + transform().GetPath() + " holds " + held->transform().GetPath() +
                           " already and the bar is full; " + entity->transform().GetPath() + " stays in the room");
        entity->gameObject().SetActive(true);
        return;
    }
    StopArrival();
    _locked = true;
    // Set before the animation, so the cell stops counting as free at once and a second item
    // arriving during the flight goes elsewhere.
    _entity = entity;

    engine::Image* icon = entityIconComponent.Get();
    engine::RectTransform* iconRect = icon ? icon->rectTransform() : nullptr;
    engine::Vec2 fitted{cellSize, cellSize};
    if (icon && iconRect) {
        std::shared_ptr<engine::Sprite> picture = entity->GetDrawable();
        icon->SetSprite(picture);
        if (picture) {
            icon->SetNativeSize();
            fitted = FitSize(picture->pixelSize(), cellSize);
        } else {
            engine::Log::Warning("Entity " + entity->transform().GetPath() + " has no picture for the inventory");
            iconRect->SetSizeDelta(fitted);
        }
        icon->SetEnabled(true);
        if (!icon->gameObject().activeSelf()) icon->gameObject().SetActive(true);
        iconRect->SetPosition(RoomPointOnCanvas(entity->GetTransform()->position()));
    } else {
        engine::Log::Error("UICell " + transform().GetPath() + " has no entityIconComponent; the item is held unseen");
    }

    // A cell without an icon has nothing to animate and takes this immediate path even when not
    // silent.
    if (silent || !iconRect) {
        if (iconRect) {
            iconRect->SetSizeDelta(fitted);
            iconRect->SetLocalPosition({0, 0, 0});
        }
        EntityPickedEvent picked;
        picked.entity = entity;
        engine::Weak<UICell> self(this);
        TriggerCellEvent(picked);
        // A listener may have destroyed the cell during the event, and AutoCombine may do so too,
        // hence a check after each.
        if (!self) return;
        if (UIInventory* bar = Inventory()) bar->AutoCombine();
        if (!self) return;
        _locked = false;
        return;
    }

    namespace tween = engine::tween;
    const engine::Vec3 flyPoint = RoomPointOnCanvas(FLY_POINT);
    engine::Weak<UICell> self(this);
    const int serial = _arrivalSerial;
    // With a fitted size of 130x65 the icon reaches 260x130 at 0.5 s, rests until 0.7 s, and is
    // back at 130x65 in the cell at 1.7 s. Completion hangs on the last move alone.
    _arrival.push_back(tween::Resize(*iconRect, fitted * 2.0f, GROW_TIME));
    _arrival.push_back(tween::Move(*iconRect, flyPoint, GROW_TIME, tween::Space::World));
    _arrival.push_back(tween::Resize(*iconRect, fitted, SETTLE_TIME).WithDelay(SETTLE_DELAY));
    _arrival.push_back(tween::Move(*iconRect, {0, 0, 0}, SETTLE_TIME, tween::Space::Local)
                           .WithDelay(SETTLE_DELAY)
                           .WhenFinished([self, serial] {
                               UICell* cell = self.Get();
                               if (cell && cell->_arrivalSerial == serial) cell->Arrived();
                           }));
}

void UICell::Arrived() {
    _arrival.clear();
    EntityPickedEvent picked;
    picked.entity = _entity.Get();
    engine::Weak<UICell> self(this);
    TriggerCellEvent(picked);
    if (!self) return;
    // Unlocked before combining, unlike the silent path, so this pass can already use the new
    // item.
    _locked = false;
    if (UIInventory* bar = Inventory()) bar->AutoCombine();
}

// ---- taps and drags -----------------------------------------------------------------------------

void UICell::OnPointerClick(const engine::PointerEventData& eventData) {
    // Ignores the click that ends a drag, which would otherwise change the selection.
    if (eventData.dragging) return;
    if (Selected()) {
        Deselect();
        return;
    }
    Entity* mine = _entity.Get();
    if (!mine) return;
    UIInventory* bar = Inventory();
    if (UICell* selected = bar ? bar->SelectedCell() : nullptr; selected && selected != this) {
        // Not null here, since SelectedCell returns a cell only while its item exists.
        Entity* held = selected->GetEntity();
        // The selected item is asked about the tapped one, not the reverse, whereas the result is
        // looked up on the tapped item first.
        if (held->EqualsCombineWith(mine)) {
            Entity* result = mine->GetCombineResult();
            if (!result) result = held->GetCombineResult();
            if (result) {
                held->Use(true);
                mine->Use(true);
                result->Pickup(true);
                return;
            }
            engine::Log::Error("Entity " + held->transform().GetPath() + " combines with " + mine->transform().GetPath() +
                               " but neither has a combineResult; kept apart");
        }
        selected->Deselect();
    }
    Select();
}

void UICell::OnBeginDrag(const engine::PointerEventData&) {
    if (Empty()) return;
    if (Selected()) Deselect();
    // Measured again for each drag, because the screen or canvas size may have changed since
    // Start.
    TakeScreenMultiplier();
    if (engine::RectTransform* rect = rectTransform()) _startPosition = rect->anchoredPosition();
    _dragging = true;
}

void UICell::OnDrag(const engine::PointerEventData& eventData) {
    Entity* entity = _entity.Get();
    // If the item disappears mid-drag the cell stops following, but _dragging stays set so that
    // OnEndDrag still puts it back.
    if (!_dragging || !entity) return;
    if (engine::RectTransform* rect = rectTransform())
        rect->SetAnchoredPosition(rect->anchoredPosition() +
                                  engine::Vec2{eventData.delta.x * _screenMultiplier.x, eventData.delta.y * _screenMultiplier.y});
    DragEntityEvent dragged;
    dragged.position = PointerWorldPoint(eventData.position);
    dragged.entity = entity;
    TriggerCellEvent(dragged);
}

void UICell::OnEndDrag(const engine::PointerEventData& eventData) {
    if (!_dragging) return;
    _dragging = false;
    engine::Weak<UICell> self(this);
    if (Entity* entity = _entity.Get()) {
        const engine::Vec3 point = PointerWorldPoint(eventData.position);
        for (EntityBehaviour* target : world().FindObjectsOfType<EntityBehaviour>()) {
            if (!target->OverlapPoint(point)) continue;
            target->UseEntity(entity);
            // One target at most receives the item, and the list is not walked further once
            // UseEntity may have changed the scene.
            break;
        }
    }
    if (!self) return;
    // Also when the item went meanwhile (used, or the bar emptied): the cell goes back to its place.
    if (engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition(_startPosition);
}

}  // namespace Game::UI::Inventory
