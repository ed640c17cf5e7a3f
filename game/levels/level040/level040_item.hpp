// Room 40: a pipe piece, dragged about by the finger (DragBehaviour; the terminals' fixed pieces
// take no drags). Pressed: "ClickDown" and it lifts to local z LIFTED_Z. Let go: the `field`
// finds the first of its cells within Field::DROP_RADIUS of the piece's world position; a free one
// takes the piece (it leaves its old cell, if any, and becomes a child of the new one) and the
// power lines are rebuilt. In every case the piece settles centred on its parent at local
// (0, 0, RESTING_Z), the new cell or where it was; "ClickUp".
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "game/puzzles/hex_grid.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level040 {

class Level040Cell;
class Level040Field;

class Level040Item : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float LIFTED_Z = -0.5f;
    static constexpr float RESTING_Z = -0.1f;

    engine::Weak<Level040Field> field;
    engine::Weak<Level040Cell> cell;
    std::vector<Puzzles::HexDirection> openedDirections;

    bool DirectionOpened(Puzzles::HexDirection d) const;
    // Its open sides as the field's model counts them.
    Puzzles::HexSides<bool> OpenSides() const;
    void SetCell(Level040Cell* newCell) { cell = engine::Weak<Level040Cell>(newCell); }
    Level040Cell* GetCell() const { return cell.Get(); }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;
};

}  // namespace Game::Levels::Level040
