// Room 55: a hexagonal tile with coloured sides, dragged anywhere. Pressed: "TouchDown", it lifts
// (local z LIFT_Z). Let go: "TouchUp", and it settles into the first cell, in the controller's
// order, whose centre lies within the drop radius, if that cell is another and empty; otherwise it
// goes back to its own cell. Then the controller checks the board.
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "game/levels/level055/level055_cell.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level055 {

class Level055Controller;

class Level055Element : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float LIFT_Z = -0.5f;

    enum class LinkColor { Red = 0, Blue = 1 };
    // One coloured side; the direction uses the cells' numbering.
    struct ElementLink {
        Level055Cell::Direction direction = Level055Cell::Direction::Top;
        LinkColor color = LinkColor::Red;
    };

    std::vector<ElementLink> links;
    engine::Weak<Level055Controller> controller;
    engine::Weak<Level055Cell> cell;

    void Start() override;

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;
};

}  // namespace Game::Levels::Level055
