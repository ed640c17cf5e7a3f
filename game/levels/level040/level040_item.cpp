/*
 * Describes a piece by its open sides and turns press and release into a lift and a drop. The
 * piece never picks its own cell: on release it hands itself to the board, which updates `cell`
 * and the parent if it accepts.
 */
#include "game/levels/level040/level040_item.hpp"

#include <algorithm>

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level040/level040_field.hpp"

namespace Game::Levels::Level040 {

ROOMLOCK_REGISTER_COMPONENT(Level040Item, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("field", &Level040Item::field);
    t.Field("cell", &Level040Item::cell);
    t.Field("openedDirections", &Level040Item::openedDirections);
});

bool Level040Item::DirectionOpened(Puzzles::HexDirection d) const {
    return std::find(openedDirections.begin(), openedDirections.end(), d) != openedDirections.end();
}

Puzzles::HexSides<bool> Level040Item::OpenSides() const {
    // All sides start closed, so an empty list opens none and a repeated direction changes
    // nothing.
    Puzzles::HexSides<bool> open{};
    for (Puzzles::HexDirection d : openedDirections) open[static_cast<size_t>(d)] = true;
    return open;
}

void Level040Item::OnPointerDownEvent() {
    engine::Vec3 at = transform().localPosition();
    at.z = LIFTED_Z;
    transform().SetLocalPosition(at);
    PlayLevelSound("ClickDown");
}

void Level040Item::OnPointerUpEvent() {
    // Must come before the recentring below, because the board measures from where the finger left
    // the piece. The result can be ignored: accepted or refused, the piece settles on its current
    // parent.
    if (Level040Field* board = field.Get()) board->DropItem(*this);
    transform().SetLocalPosition({0.0f, 0.0f, RESTING_Z});
    PlayLevelSound("ClickUp");
}

}  // namespace Game::Levels::Level040
