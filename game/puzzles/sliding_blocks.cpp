/*
 * Models blocks as a list of first cells, one per block in block order, while axes and sizes stay
 * fixed in the model. A state is turned into an occupancy mask, the mask gives each block's free
 * range, and that range decides which slides Moves() lists and Apply() accepts. Applying a move
 * returns a new state, so a search can keep the old one. The mask and range code reads one entry
 * per block without checking the state's length.
 */
#include "game/puzzles/sliding_blocks.hpp"

#include <algorithm>
#include <cstdlib>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

SlidingBlocksModel::SlidingBlocksModel(std::vector<Block> blocks, int goldenBlock)
    : _blocks(std::move(blocks)), _golden(goldenBlock) {}

// Block 0 is the golden one, on cells 19 and 20. It starts wedged between vertical blocks on 18
// and 21, so others must move first. Reordering the list changes which block each state entry and
// move number refers to.
SlidingBlocksModel SlidingBlocksModel::DefaultField() {
    constexpr Axis H = Axis::Horizontal, V = Axis::Vertical;
    return SlidingBlocksModel({{H, 2, 19}, {H, 3, 31}, {H, 2, 24}, {H, 2, 34}, {V, 2, 5}, {V, 2, 8}, {V, 2, 22},
                               {H, 2, 3}, {H, 2, 26}, {V, 2, 12}, {H, 2, 16}, {H, 2, 9}, {V, 2, 15}},
                              0);
}

std::vector<std::string> SlidingBlocksModel::Problems() const {
    std::vector<std::string> problems;
    if (_golden < 0 || _golden >= static_cast<int>(_blocks.size()))
        problems.push_back("the golden block " + std::to_string(_golden) + " is not one of the " +
                           std::to_string(_blocks.size()) + " blocks");
    // Keeps the first block found on each cell (-1 while free), so later overlaps are reported
    // against that one.
    std::array<int, CELL_COUNT> owner;
    owner.fill(-1);
    for (int b = 0; b < static_cast<int>(_blocks.size()); ++b) {
        const Block& block = _blocks[static_cast<size_t>(b)];
        const std::string name = "block " + std::to_string(b);
        if (block.size < 1) {
            problems.push_back(name + ": size " + std::to_string(block.size) + " is below 1");
            continue;
        }
        if (block.cellID < 0 || block.cellID >= CELL_COUNT) {
            problems.push_back(name + ": cell " + std::to_string(block.cellID) + " is off the field");
            continue;
        }
        const int column = block.cellID % FIELD_WIDTH, row = block.cellID / FIELD_WIDTH;
        // One past the block's last column or row. A horizontal block of size 2 on cell 5 gives 5
        // + 2 = 7, above 6; its cells 5 and 6 would otherwise run on into the next row. Rejecting
        // it here also keeps the indexing of owner in bounds.
        const int end = (block.axis == Axis::Horizontal ? column : row) + block.size;
        if (end > (block.axis == Axis::Horizontal ? FIELD_WIDTH : FIELD_HEIGHT)) {
            problems.push_back(name + ": " + std::to_string(block.size) + " cells from cell " +
                               std::to_string(block.cellID) + " leave the field");
            continue;
        }
        for (int cell : Cells(b, block.cellID)) {
            int& first = owner[static_cast<size_t>(cell)];
            if (first >= 0)
                problems.push_back(name + ": cell " + std::to_string(cell) + " is already covered by block " +
                                   std::to_string(first));
            else
                first = b;
        }
    }
    return problems;
}

// Need not pass IsSolved(): the default field has its golden block on 19 here, not on 22.
SlidingBlocksModel::State SlidingBlocksModel::SolvedState() const {
    State state;
    for (const Block& block : _blocks) state.push_back(block.cellID);
    return state;
}

// Does no bounds check, so callers validate the block first or test each cell. A vertical block of
// size 2 on 22 gives 22 and 28.
std::vector<int> SlidingBlocksModel::Cells(int block, int cellID) const {
    std::vector<int> cells;
    for (int j = 0; j < _blocks[static_cast<size_t>(block)].size; ++j) cells.push_back(cellID + j * Stride(block));
    return cells;
}

SlidingBlocksModel::Mask SlidingBlocksModel::FieldMask(const State& state, int exclude) const {
    Mask mask{};
    for (int b = 0; b < static_cast<int>(_blocks.size()); ++b) {
        if (b == exclude) continue;
        for (int cell : Cells(b, state[static_cast<size_t>(b)]))
            if (cell >= 0 && cell < CELL_COUNT) mask[static_cast<size_t>(cell)] = 1;
    }
    return mask;
}

SlidingBlocksModel::Range SlidingBlocksModel::DragRange(const State& state, int block) const {
    return RangeIn(FieldMask(state, block), state, block);
}

// Counting starts beside the block and goes outwards, so the block's own cells are never read:
// a mask with or without the block gives the same range.
SlidingBlocksModel::Range SlidingBlocksModel::RangeIn(const Mask& mask, const State& state, int block) const {
    const int cellID = state[static_cast<size_t>(block)];
    const int row = cellID / FIELD_WIDTH, column = cellID - row * FIELD_WIDTH;
    const int size = _blocks[static_cast<size_t>(block)].size;
    // In the default field, block 9 (vertical, cell 12) stands in column 0, row 2: cells 6 and 0
    // are free and 24 is taken, so back is 2 and forward 0.
    Range range;
    if (_blocks[static_cast<size_t>(block)].axis == Axis::Horizontal) {
        for (int c = column - 1; c >= 0 && mask[static_cast<size_t>(c + row * FIELD_WIDTH)] == 0; --c) ++range.back;
        for (int c = column + size; c < FIELD_WIDTH && mask[static_cast<size_t>(c + row * FIELD_WIDTH)] == 0; ++c) ++range.forward;
    } else {
        for (int r = row - 1; r >= 0 && mask[static_cast<size_t>(column + r * FIELD_WIDTH)] == 0; --r) ++range.back;
        for (int r = row + size; r < FIELD_HEIGHT && mask[static_cast<size_t>(column + r * FIELD_WIDTH)] == 0; ++r) ++range.forward;
    }
    return range;
}

// A move beyond the free range is refused whole, not shortened. The block number is tested first
// because DragRange() indexes _blocks with it.
SlidingBlocksModel::State SlidingBlocksModel::Apply(const State& state, const Move& move) const {
    State next = state;
    if (move.block < 0 || move.block >= static_cast<int>(_blocks.size())) return next;
    const Range range = DragRange(state, move.block);
    if (move.offset < -range.back || move.offset > range.forward) return next;  // blocked: nothing moves
    // Block 9 of the default field moved by -2 goes from 12 to 12 - 2 * 6 = 0.
    next[static_cast<size_t>(move.block)] += move.offset * Stride(move.block);
    return next;
}

// Compares the first cell only: a golden block of size 2 has then reached 22 and 23.
bool SlidingBlocksModel::IsSolved(const State& state) const {
    return _golden >= 0 && _golden < static_cast<int>(state.size()) && state[static_cast<size_t>(_golden)] == EXIT_CELL;
}

std::vector<SlidingBlocksModel::Move> SlidingBlocksModel::Moves(const State& state) const {
    std::vector<Move> moves;
    // One mask serves all the blocks; DragRange() would rebuild it for each.
    const Mask mask = FieldMask(state);
    for (int b = 0; b < static_cast<int>(_blocks.size()); ++b) {
        const Range range = RangeIn(mask, state, b);
        // Offset 0 is skipped because it leads back to the same state.
        for (int offset = -range.back; offset <= range.forward; ++offset)
            if (offset != 0) moves.push_back({b, offset});
    }
    return moves;
}

std::size_t SlidingBlocksModel::Hash(const State& state) const { return HashRange(state); }

std::string SlidingBlocksModel::ToString(const State& state) const {
    std::string cells(CELL_COUNT, '.');
    for (int b = 0; b < static_cast<int>(_blocks.size()); ++b) {
        // Letters follow the block number, so with block 0 golden the next one is 'b'; they repeat
        // from block 26 on.
        const char mark = b == _golden ? 'G' : static_cast<char>('a' + b % 26);
        for (int cell : Cells(b, state[static_cast<size_t>(b)]))
            if (cell >= 0 && cell < CELL_COUNT) cells[static_cast<size_t>(cell)] = mark;
    }
    std::string text;
    for (int row = FIELD_HEIGHT - 1; row >= 0; --row) {
        text += cells.substr(static_cast<size_t>(row * FIELD_WIDTH), FIELD_WIDTH);
        // The '>' marks the exit's row, 22 / 6 = 3.
        text += row == EXIT_CELL / FIELD_WIDTH ? ">\n" : "\n";
    }
    return text;
}

std::string SlidingBlocksModel::ToString(const Move& move) const {
    const bool horizontal = move.block >= 0 && move.block < static_cast<int>(_blocks.size()) &&
                            _blocks[static_cast<size_t>(move.block)].axis == Axis::Horizontal;
    const char* way = horizontal ? (move.offset > 0 ? "right" : "left") : (move.offset > 0 ? "up" : "down");
    const std::string name = move.block == _golden ? "G" : std::string(1, static_cast<char>('a' + move.block % 26));
    return name + " " + way + " " + std::to_string(std::abs(move.offset));
}

int SlidingBlocksModel::SnapIndex(float cells) {
    // Clamping with the width suits rows too only because the field is square.
    return std::clamp(engine::RoundToInt(cells), 0, FIELD_WIDTH - 1);
}

}  // namespace Game::Puzzles
