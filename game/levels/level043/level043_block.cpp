/*
 * Turns a press into drag limits and a release into a snap to a cell. The press asks the board how
 * far the block may go; the release locks the board, records the new cell and starts the tween,
 * whose end runs the board's win test. The board stays locked from release until that test fails,
 * and for good if it succeeds.
 */
#include "game/levels/level043/level043_block.hpp"

#include <cmath>

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level043/level043_field.hpp"

namespace Game::Levels::Level043 {

using Model = Puzzles::SlidingBlocksModel;

ROOMLOCK_REGISTER_COMPONENT(Level043Block, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("size", &Level043Block::size);
    t.Field("cellID", &Level043Block::cellID);
    t.Field("field", &Level043Block::field);
});

void Level043Block::OnPointerDownEvent() {
    // Cleared first, so that a refused press leaves it false and the matching release neither
    // snaps the block nor locks the board.
    _pressed = false;
    Level043Field* board = field.Get();
    if (!board || board->locked()) {
        // No drag while another block snaps: limits pinned where the block is.
        const engine::Vec3 at = transform().localPosition();
        horizontalLimits = {at.x, at.x};
        verticalLimits = {at.y, at.y};
        return;
    }
    _pressed = true;
    // Stopped before the position is read, since a tween still running would carry the block away
    // from the place the limits are measured from.
    engine::tween::ManagerOf(*this).StopAll(transform());
    const Model::Range range = board->RangeOf(*this);
    const engine::Vec3 at = transform().localPosition();
    // The range counts cells, the limits are local units. With back 1 and forward 2 the block may
    // move one pitch down or left and two pitches up or right.
    const float back = static_cast<float>(range.back) * Model::CELL_PITCH;
    const float ahead = static_cast<float>(range.forward) * Model::CELL_PITCH;
    if (dragDirection == Direction::Vertical) {
        verticalLimits = {at.y - back, at.y + ahead};
        horizontalLimits = {at.x, at.x};
    } else {
        horizontalLimits = {at.x - back, at.x + ahead};
        verticalLimits = {at.y, at.y};
    }
}

void Level043Block::OnPointerUpEvent() {
    if (!_pressed) return;
    _pressed = false;
    Level043Field* board = field.Get();
    if (!board) return;
    board->Lock();
    const engine::Vec3 at = transform().localPosition();
    const int column = Model::SnapColumn(at.x), row = Model::SnapRow(at.y);
    // Set before the tween ends, because the board's model and win test read cellID and not the
    // position. With six columns, column 4 in row 2 gives 4 + 2 * 6 = 16.
    cellID = column + row * Model::FIELD_WIDTH;
    const engine::Vec2 centre = Model::CellCentre(column, row);
    const bool vertical = dragDirection == Direction::Vertical;
    // Only the sliding axis is tweened; the press pinned the other one to a single value. The
    // callback is tied to the board, which is the object it uses.
    engine::tween::MoveAxis(transform(), vertical ? engine::tween::Axis::Y : engine::tween::Axis::X,
                            vertical ? centre.y : centre.x, SNAP_TIME, engine::tween::Space::Local)
        .WhenFinished(Owned(*board, [board] {
            // After a win Check returns true and the board must stay locked.
            if (!board->Check()) board->Unlock();
        }));
}

void Level043Block::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("field", field);
    if (dragDirection == Direction::Both) check.Problem("dragDirection", "a block slides along one axis only");
    // The template places the block; its cellID must say the same.
    const engine::Vec3 at = transform().localPosition();
    const int column = Model::SnapColumn(at.x), row = Model::SnapRow(at.y);
    const engine::Vec2 centre = Model::CellCentre(column, row);
    // Two things are tested: the cell number, and that the block sits within 0.001 of the cell's
    // centre on both axes. A block in the right cell but off centre is therefore reported too.
    if (column + row * Model::FIELD_WIDTH != cellID || std::fabs(centre.x - at.x) > 1e-3f || std::fabs(centre.y - at.y) > 1e-3f)
        check.Problem("cellID", "cell " + std::to_string(cellID) + " differs from the block's position (" +
                                    std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
}

}  // namespace Game::Levels::Level043
