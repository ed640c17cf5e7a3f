// Rings of cells whose pieces all shift one cell along the ring at a press: the digit rings and the
// ball board. Rings may share cells, so turning one ring disturbs the others.
//
// A shift (the player's move) makes cell i of the ring take the piece of cell i + 1, the last cell
// taking the first one's. ShiftBack() is the other direction, which one shuffle uses: it undoes a
// shift of the same ring. A ring may name a centre cell that must hold a piece for a press to turn
// it (the ball board turns the six cells around a tapped ball).
//
// How the components drive it: a ring button (or a tap on a centre cell) checks that the board is
// not blocked and that the ring is among Moves(), then plays Apply(state, ring) and slides the moved
// pieces from their old cells (PieceSources() tells which cell each piece came from); after the
// slide it asks IsSolved(). The start-up shuffle is ShiftBack() or Apply() of the level's fixed list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

#include "game/puzzles/permutation.hpp"

namespace Game::Puzzles {

// The digit rings' start-up shuffle: these rings shifted back, in this order.
inline constexpr std::array<int, 7> LEVEL048_SHUFFLE_RINGS = {0, 2, 8, 1, 3, 0, 1};
// The ball board's start-up shuffle: the six cells around these cells shifted, in this order.
inline constexpr std::array<int, 5> LEVEL050_SHUFFLE_CENTRES = {4, 14, 8, 10, 9};

class RotatingRingsModel {
public:
    static constexpr int NO_PIECE = -1;  // an empty cell (it shifts like a piece of its own)
    static constexpr int NO_CENTRE = -1;

    struct Ring {
        std::vector<int> cells;   // in ring order
        int centre = NO_CENTRE;   // the cell that must hold a piece for a press to turn it
    };
    using State = std::vector<int>;  // the piece value in every cell, NO_PIECE for none
    using Move = int;                // the ring shifted

    // `required` holds the value each cell must show (NO_PIECE: stays empty).
    RotatingRingsModel(std::vector<int> required, std::vector<Ring> rings);

    int cellCount() const { return static_cast<int>(_required.size()); }
    const std::vector<Ring>& rings() const { return _rings; }
    const std::vector<int>& required() const { return _required; }

    // Authoring faults, one line each: a ring with fewer than two cells, a cell out of range or
    // twice in one ring, a centre out of range. Empty when sound.
    std::vector<std::string> Problems() const;

    // Every cell showing its required value.
    State SolvedState() const { return _required; }
    State Apply(const State& state, const Move& ring) const { return Shift(state, ring); }
    // Only the cells that lie on some ring are tested (a shared cell once per ring holding it).
    bool IsSolved(const State& state) const;
    // The rings a press can turn now, in ring order: all of them, except rings whose centre is empty.
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const;
    std::string ToString(const State& state) const;
    std::string ToString(const Move& ring) const { return "ring " + std::to_string(ring); }
    // `count` legal moves drawn from `seed`, played from SolvedState().
    State Scramble(std::uint64_t seed, int count) const { return Puzzles::Scramble(*this, seed, count); }

    State Shift(const State& state, int ring) const;
    State ShiftBack(const State& state, int ring) const;
    // The shift as a permutation of cells: the piece in cell c goes to RingPermutation(r)(c).
    const Permutation& RingPermutation(int ring) const { return _shifts[static_cast<size_t>(ring)]; }
    // After a shift of `ring`, the cell each of its cells took its piece from (ring order).
    std::vector<int> PieceSources(int ring) const;

    // The ring of a centre cell, or -1.
    int RingAround(int centre) const;

private:
    bool Valid(int ring) const;

    std::vector<int> _required;
    std::vector<Ring> _rings;
    std::vector<Permutation> _shifts;  // identity for a ring with problems
};

}  // namespace Game::Puzzles
