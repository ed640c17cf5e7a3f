// The sliding-block field of a 6 x 6 board: straight blocks, each sliding only along its own axis,
// and a golden block to bring to its exit cell.
//
// Cells: column c and row r from 0 to 5, row 0 at the bottom; index c + r * 6. A block's cellID is
// its first cell (the leftmost of a horizontal block, the lowest of a vertical one).
//
// How the field component drives it: on a press it asks DragRange() for the free cells behind and
// ahead of the block and turns them into drag limits (CELL_PITCH units per cell from the block's
// position); on release it snaps the block with SnapIndex() on its axis, which gives the Move from
// the old cellID to the new one; Apply() that move, then IsSolved() is the win test.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

#include "engine/core/math.hpp"

namespace Game::Puzzles {

class SlidingBlocksModel {
public:
    static constexpr int FIELD_WIDTH = 6;
    static constexpr int FIELD_HEIGHT = 6;  // also the row stride of cell indices
    static constexpr int CELL_COUNT = FIELD_WIDTH * FIELD_HEIGHT;
    static constexpr int EXIT_CELL = 22;  // column 4, row 3
    // Cell centres in the field's local space: x = c * CELL_PITCH + ORIGIN_X, y = r * CELL_PITCH + ORIGIN_Y.
    static constexpr float CELL_PITCH = 0.87f;
    static constexpr float ORIGIN_X = -2.088f;
    static constexpr float ORIGIN_Y = -1.914f;

    enum class Axis { Horizontal, Vertical };
    struct Block {
        Axis axis = Axis::Horizontal;
        int size = 1;    // length in cells
        int cellID = 0;  // its first cell in the authored layout
    };
    using State = std::vector<int>;  // cellID of every block, in block order
    struct Move {
        int block = 0;
        int offset = 0;  // cells along the block's axis: positive is right or up
        bool operator==(const Move&) const = default;
    };
    struct Range {
        int back = 0;     // free cells to the left (below)
        int forward = 0;  // free cells to the right (above)
        bool operator==(const Range&) const = default;
    };
    using Mask = std::array<int, CELL_COUNT>;

    SlidingBlocksModel(std::vector<Block> blocks, int goldenBlock);
    // The field laid out for the room: the golden block and twelve others, 29 slides from the exit
    // at best. The room's template places its blocks on these cells.
    static SlidingBlocksModel DefaultField();

    const std::vector<Block>& blocks() const { return _blocks; }
    int goldenBlock() const { return _golden; }

    // What is wrong with the authored layout, one line each (empty when it is sound): a size below 1,
    // a block leaving the field, two blocks on one cell, a golden block that is not one of the blocks.
    std::vector<std::string> Problems() const;

    // The layout as authored. Scrambles start here, so scrambling a solved layout gives fields that
    // can always be played back.
    State SolvedState() const;
    State InitialState() const { return SolvedState(); }
    State Apply(const State& state, const Move& move) const;
    bool IsSolved(const State& state) const;
    // Every slide of every block by every distance its free cells allow, blocks in order, each from
    // the farthest back to the farthest forward.
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const;
    // The field from the top row down: '.' free, 'G' the golden block, 'a', 'b', ... the others.
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;
    // `count` legal moves drawn from `seed`, played from SolvedState().
    State Scramble(std::uint64_t seed, int count) const { return Puzzles::Scramble(*this, seed, count); }

    // 1 on every cell a block covers, except the block `exclude` (-1: none excluded).
    Mask FieldMask(const State& state, int exclude = -1) const;
    // The free cells in line with the block, as a press measures them: counting outwards from the
    // block and stopping at the first occupied cell or the field's edge.
    Range DragRange(const State& state, int block) const;
    // The cells a block covers, first cell first.
    std::vector<int> Cells(int block, int cellID) const;

    // The nearest cell to a position along one axis, given in cells from cell 0 (a half goes to
    // the even cell, as the snap on release does), clamped to the field.
    static int SnapIndex(float cells);
    static int SnapColumn(float x) { return SnapIndex((x - ORIGIN_X) / CELL_PITCH); }
    static int SnapRow(float y) { return SnapIndex((y - ORIGIN_Y) / CELL_PITCH); }
    static engine::Vec2 CellCentre(int column, int row) {
        return {static_cast<float>(column) * CELL_PITCH + ORIGIN_X, static_cast<float>(row) * CELL_PITCH + ORIGIN_Y};
    }

private:
    Range RangeIn(const Mask& mask, const State& state, int block) const;
    int Stride(int block) const { return _blocks[static_cast<size_t>(block)].axis == Axis::Horizontal ? 1 : FIELD_WIDTH; }

    std::vector<Block> _blocks;
    int _golden;
};

}  // namespace Game::Puzzles
