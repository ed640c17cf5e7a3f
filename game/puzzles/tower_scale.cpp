/*
 * Applies the stacking rules for blocks on three stacks, both for whole moves and for a block
 * dropped by hand. Stacks hold indices into the block list, so sizes and heights are looked up
 * there and never stored in a State. Apply(), Moves() and Drop() all ask CanPush(), which keeps
 * the size rule in one place. Apply() and Drop() work on a copy and hand back the state they were
 * given when the block is not taken.
 */
#include "game/puzzles/tower_scale.hpp"

namespace Game::Puzzles {

TowerScaleModel::TowerScaleModel(std::vector<Block> blocks, State start) : _blocks(std::move(blocks)), _start(std::move(start)) {
    // Missing stacks become empty and surplus ones are dropped, so the start state can be indexed
    // with PAN_STACK.
    _start.resize(STACK_COUNT);
}

std::vector<std::string> TowerScaleModel::Problems() const {
    std::vector<std::string> problems;
    std::vector<int> placed(_blocks.size(), 0);
    for (size_t s = 0; s < _start.size(); ++s)
        for (int b : _start[s]) {
            // The existence test comes first because the index is then used on the placed list.
            // Comparing with exactly 2 reports a block once even if it appears three times.
            if (b < 0 || b >= static_cast<int>(_blocks.size()))
                problems.push_back("stack " + std::to_string(s) + ": block " + std::to_string(b) + " does not exist");
            else if (++placed[static_cast<size_t>(b)] == 2)
                problems.push_back("block " + std::to_string(b) + " is placed twice");
        }
    for (size_t b = 0; b < _blocks.size(); ++b)
        if (placed[b] == 0) problems.push_back("block " + std::to_string(b) + " is on no stack");
    if (static_cast<int>(_blocks.size()) < BLOCKS_TO_WIN)
        problems.push_back(std::to_string(_blocks.size()) + " blocks: the pan needs " + std::to_string(BLOCKS_TO_WIN));
    return problems;
}

bool TowerScaleModel::CanPush(const State& state, int stack, int block) const {
    if (stack < 0 || stack >= static_cast<int>(state.size())) return false;
    const std::vector<int>& blocks = state[static_cast<size_t>(stack)];
    // The empty test must come first, as back() needs an element. The comparison is strict: size 2
    // goes on size 3, but not on another 2. The block index itself is not checked.
    return blocks.empty() || _blocks[static_cast<size_t>(block)].size < _blocks[static_cast<size_t>(blocks.back())].size;
}

TowerScaleModel::State TowerScaleModel::Apply(const State& state, const Move& move) const {
    if (move.from < 0 || move.from >= static_cast<int>(state.size()) || state[static_cast<size_t>(move.from)].empty()) return state;
    State next = state;
    const int block = next[static_cast<size_t>(move.from)].back();
    // Lifted before CanPush() is asked, so a move onto its own stack compares the block with the
    // one beneath it rather than with itself.
    next[static_cast<size_t>(move.from)].pop_back();
    if (!CanPush(next, move.to, block)) return state;
    next[static_cast<size_t>(move.to)].push_back(block);
    return next;
}

bool TowerScaleModel::IsSolved(const State& state) const {
    // The count must match exactly, so a sixth block on the pan makes this false again.
    return static_cast<int>(state[PAN_STACK].size()) == BLOCKS_TO_WIN;
}

std::vector<TowerScaleModel::Move> TowerScaleModel::Moves(const State& state) const {
    std::vector<Move> moves;
    for (int from = 0; from < static_cast<int>(state.size()); ++from) {
        if (state[static_cast<size_t>(from)].empty()) continue;
        const int block = state[static_cast<size_t>(from)].back();
        for (int to = 0; to < static_cast<int>(state.size()); ++to)
            if (to != from && CanPush(state, to, block)) moves.push_back({from, to});
    }
    return moves;
}

// The first flagged stack that fits wins, even the block's own: lifted from stack 0 with flags
// {true, true, false}, a block that fits back on stack 0 lands there and the result says 0, not
// -1, whether or not stack 1 would take it.
TowerScaleModel::DropResult TowerScaleModel::Drop(const State& state, int from, const std::vector<bool>& inRange) const {
    if (from < 0 || from >= static_cast<int>(state.size()) || state[static_cast<size_t>(from)].empty()) return {state, -1};
    State lifted = state;
    const int block = lifted[static_cast<size_t>(from)].back();
    lifted[static_cast<size_t>(from)].pop_back();
    // Bounded by both sizes, so a short flag list just leaves the remaining stacks out of range.
    for (int s = 0; s < static_cast<int>(lifted.size()) && s < static_cast<int>(inRange.size()); ++s)
        if (inRange[static_cast<size_t>(s)] && CanPush(lifted, s, block)) {
            lifted[static_cast<size_t>(s)].push_back(block);
            return {lifted, s};
        }
    return {state, -1};
}

// Ask before pushing: afterwards the sum includes the new block's own height. An empty stack gives
// 0.
float TowerScaleModel::StackHeight(const State& state, int stack) const {
    float height = 0;
    for (int b : state[static_cast<size_t>(stack)]) height += _blocks[static_cast<size_t>(b)].height;
    return height;
}

std::size_t TowerScaleModel::Hash(const State& state) const {
    std::size_t seed = 0;
    // Mixing in each stack's size marks where it ends, so {1, 2}, {} and {1}, {2} feed different
    // sequences into the hash.
    for (const std::vector<int>& stack : state) seed = HashRange(stack, HashCombine(seed, stack.size()));
    return seed;
}

std::string TowerScaleModel::ToString(const State& state) const {
    std::string text;
    for (size_t s = 0; s < state.size(); ++s) {
        text += std::to_string(s) + ":";
        for (int b : state[s]) text += " " + std::to_string(_blocks[static_cast<size_t>(b)].size);
        text += "\n";
    }
    return text;
}

std::string TowerScaleModel::ToString(const Move& move) const {
    return std::to_string(move.from) + " to " + std::to_string(move.to);
}

}  // namespace Game::Puzzles
