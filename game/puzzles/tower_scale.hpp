// Three stacks of blocks, the middle one on a scale's pan. The top block of a stack may be laid on an
// empty stack or on a larger block; with five blocks on the pan it sinks and the room opens.
//
// How the components drive it: a press on a stack lifts its top block (nothing for an empty stack);
// on release the component lists which stacks lie within DROP_RANGE of the block and calls Drop(),
// which puts the block on the first of them, in stack order, that takes it, or back on its own
// stack. After a successful drop the needle turns to NeedleAngle() and IsSolved() is the pan test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

class TowerScaleModel {
public:
    static constexpr int STACK_COUNT = 3;
    static constexpr int PAN_STACK = 1;      // the middle stack stands on the pan
    static constexpr int BLOCKS_TO_WIN = 5;  // exactly this many on the pan
    static constexpr float DROP_RANGE = 1.5f;

    struct Block {
        int size = 0;         // width rank: a block lies only on a block of larger size
        float height = 0.0f;  // what it adds to its stack's height
    };
    using State = std::vector<std::vector<int>>;  // block indices per stack, bottom first
    struct Move {
        int from = 0;
        int to = 0;
        bool operator==(const Move&) const = default;
    };
    struct DropResult {
        State state;
        int stack = -1;  // the stack that took the block (-1: none took it, it went back)
    };

    // `start[s]` lists the blocks pushed onto stack s, in order.
    TowerScaleModel(std::vector<Block> blocks, State start);

    const std::vector<Block>& blocks() const { return _blocks; }
    // Authoring faults: fewer than three stacks, a block missing from the start or placed twice,
    // fewer blocks than the pan needs.
    std::vector<std::string> Problems() const;

    State SolvedState() const { return _start; }
    State Apply(const State& state, const Move& move) const;
    // Exactly BLOCKS_TO_WIN blocks on the pan, whatever lies on the other stacks.
    bool IsSolved(const State& state) const;
    // The top block of each non-empty stack onto each other stack that takes it.
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const;
    // One line per stack, bottom first: "0: 4 3 1" (block sizes).
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;
    State Scramble(std::uint64_t seed, int count) const { return Puzzles::Scramble(*this, seed, count); }

    // Whether `stack` takes `block`: it is empty or its top block is larger.
    bool CanPush(const State& state, int stack, int block) const;
    // Lifts the top block of `from` and lays it on the first stack of `inRange` (flags in stack
    // order; its own stack counts like the others) that takes it.
    DropResult Drop(const State& state, int from, const std::vector<bool>& inRange) const;
    // Where a block pushed on `stack` goes, in the stack's local space: on top of the others and
    // 0.1 nearer the viewer for each block already there.
    float StackHeight(const State& state, int stack) const;
    static float PushDepth(int blocksAfterPush) { return -0.1f * static_cast<float>(blocksAfterPush); }
    // The needle's angle about z, in degrees, for this many blocks on the pan.
    static float NeedleAngle(int blocksOnPan) { return static_cast<float>(blocksOnPan) * -32.0f + 80.0f; }

private:
    std::vector<Block> _blocks;
    State _start;
};

}  // namespace Game::Puzzles
