/*
 * Compares the place where the rock is let go with the wanted one and solves the hint on a match.
 * Dragging itself is left to DragBehaviour, whose horizontal and vertical positions are read
 * separately here.
 */
#include "game/levels/level017/level017_rock.hpp"

#include "engine/reflect/registration.hpp"

namespace Game::Levels::Level017 {

ROOMLOCK_REGISTER_COMPONENT(Level017Rock, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("_hint", &Level017Rock::_hint);
    t.Field("_solveHintPosition", &Level017Rock::_solveHintPosition);
});

bool Level017Rock::IsAt(Position position) const {
    switch (position) {
        // Each end belongs to one axis, so the other axis is not looked at.
        case Position::Left:
        case Position::Right: return GetHorizontalPosition() == position;
        case Position::Top:
        case Position::Bottom: return GetVerticalPosition() == position;
        case Position::Middle: {
            // Along the axes it moves on only: a rock on a rail is always at an end of the other.
            const bool across = GetHorizontalPosition() == Position::Middle;
            const bool up = GetVerticalPosition() == Position::Middle;
            if (dragDirection == Direction::Horizontal) return across;
            if (dragDirection == Direction::Vertical) return up;
            // A rock free on both axes must be away from the ends of both: centred across but at
            // the top is not Middle.
            return across && up;
        }
    }
    return false;
}

void Level017Rock::OnPointerUpEvent() {
    // Checked on release only, so sliding through the place does not count.
    if (!dragTarget.Get() || !IsAt(_solveHintPosition)) return;
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
}

}  // namespace Game::Levels::Level017
