/*
 * Tests the board's position during a drag and again on release, and locks it the first time it is
 * at the required end. Both events lead to the same Lock, where `_locked` makes a repeated call do
 * nothing. Lock first ends the interaction and solves the hint, then starts the final slide.
 */
#include "game/levels/level013/level013_board.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"

namespace Game::Levels::Level013 {

ROOMLOCK_REGISTER_COMPONENT(Level013Board, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("requiredPosition", &Level013Board::requiredPosition);
    t.Field("targetX", &Level013Board::targetX);
    t.Field("targetY", &Level013Board::targetY);
    t.Field("parentCollider", &Level013Board::parentCollider);
    t.Field("_hint", &Level013Board::_hint);
});

bool Level013Board::AtRequiredEnd() const {
    // The required value also picks the axis that is read, horizontal for Left and Right, vertical
    // for Top and Bottom.
    switch (requiredPosition) {
        case Position::Left:
        case Position::Right: return GetHorizontalPosition() == requiredPosition;
        case Position::Top:
        case Position::Bottom: return GetVerticalPosition() == requiredPosition;
        case Position::Middle: return false;
    }
    return false;
}

void Level013Board::OnDragEvent() {
    if (AtRequiredEnd()) Lock();
}

void Level013Board::OnPointerUpEvent() {
    if (AtRequiredEnd()) Lock();
}

void Level013Board::Lock() {
    if (_locked) return;
    _locked = true;
    SetEnabled(false);
    if (engine::Collider2D* own = _collider2D.Get()) own->SetEnabled(false);
    if (engine::Collider2D* cover = parentCollider.Get()) cover->SetEnabled(false);
    if (Hints::HintAdapter* hint = _hint.Get()) hint->Solve();
    // Without a drag target the board still counts as locked, and just the slide is left out.
    if (engine::Transform* board = dragTarget.Get()) {
        // Motion already running on the target would pull against the slide.
        engine::tween::ManagerOf(*this).StopAll(*board);
        engine::tween::Move(*board, {targetX, targetY, board->localPosition().z}, MOVE_TIME, engine::tween::Space::Local);
    }
}

}  // namespace Game::Levels::Level013
