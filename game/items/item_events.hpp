// Event records of items and the inventory bar (see game/core/i_event.hpp). The item pointers are
// valid while the record is being handled; a listener that keeps an item takes a handle to it
// (engine::Weak<Items::Entity>).
//
//   PickupEntityEvent  Entity::Pickup (each item re-sends its own record)   GameManager puts the item
//                                                                          into the first free cell
//   EntityPickedEvent  UICell, once a picked item has arrived (new record)  rooms, tutorials
//   SelectCellEvent    UICell::Select (each cell re-sends its own record)   tutorials
//   DeselectCellEvent  UICell::Deselect (the same)                          -
//   DragEntityEvent    UICell, every step of a drag out of it (new record)  rooms
#pragma once

#include "engine/core/math.hpp"
#include "game/core/i_event.hpp"

namespace Game {

namespace Items {
class Entity;
}

// `silent`: handed over by the game (a combination's result, a room giving an item): no fly-in.
class PickupEntityEvent : public IEvent {
public:
    Items::Entity* entity = nullptr;
    bool silent = false;
};

class EntityPickedEvent : public IEvent {
public:
    Items::Entity* entity = nullptr;
};

class SelectCellEvent : public IEvent {
public:
    Items::Entity* entity = nullptr;
};

// `entity` is none when an empty cell is deselected.
class DeselectCellEvent : public IEvent {
public:
    Items::Entity* entity = nullptr;
};

// `position`: the pointer's world position at this step.
class DragEntityEvent : public IEvent {
public:
    engine::Vec3 position{};
    Items::Entity* entity = nullptr;
};

}  // namespace Game
