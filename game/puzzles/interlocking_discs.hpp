// Discs that turn a quarter at a time and overlap, so that some places belong to two discs at
// once: a piece in a shared place rides whichever disc turns next, and each turn hands the piece
// that arrives there to the other disc. The discs' own turns count as well: a disc is home only at
// turn 0 (its mark up), so the puzzle is solved when every disc is home and every place holds its
// required piece.
//
// Places are numbered 0 .. n - 1. A disc lists its places in the order a turn carries a piece:
// from places[k] to places[k + 1], the last to the first, and has as many places as quarters in a
// full turn (4), one at each quarter.
//
// How the components drive it: the controller builds the model from where the template put the
// pieces and what each disc requires (MergeRequired, which also finds discs that disagree about a
// shared place), plays the start-up shuffle at once (Shuffle), and then one Apply() per button
// press once the turn has been animated; IsSolved() after each.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "game/puzzles/permutation.hpp"
#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

// The two discs' start-up shuffle: these discs turned a quarter, in this order, from the solved state.
inline constexpr std::array<int, 9> LEVEL060_SHUFFLE_DISCS = {0, 0, 1, 0, 1, 1, 0, 0, 0};

class InterlockingDiscsModel {
public:
    static constexpr int QUARTERS = 4;
    static constexpr int NO_PIECE = -1;

    struct State {
        std::vector<int> pieces;  // the piece in every place
        std::vector<int> turns;   // every disc's quarter turns from home, 0 .. 3
        bool operator==(const State&) const = default;
    };
    using Move = int;  // the disc turned a quarter

    InterlockingDiscsModel(std::vector<int> required, std::vector<std::vector<int>> discs);

    // The piece every place requires, from what each disc requires of its own places (in its
    // place order). A place no disc names requires NO_PIECE; two discs that name different pieces
    // for a shared place are a problem ("place 0: disc 0 requires 3, disc 1 requires 5").
    static std::vector<int> MergeRequired(int placeCount, const std::vector<std::vector<int>>& discs,
                                          const std::vector<std::vector<int>>& discRequired,
                                          std::vector<std::string>* problems);

    int placeCount() const { return static_cast<int>(_required.size()); }
    int discCount() const { return static_cast<int>(_discs.size()); }
    const std::vector<int>& places(int disc) const { return _discs[static_cast<size_t>(disc)]; }
    const std::vector<int>& required() const { return _required; }
    // The places two discs share.
    std::vector<int> SharedPlaces(int a, int b) const;

    // Authoring faults, one line each: a disc without QUARTERS places, a place out of range or
    // twice on one disc, a disc that shares no place with any other (it would turn on its own).
    std::vector<std::string> Problems() const;

    State SolvedState() const;
    State Apply(const State& state, const Move& disc) const;
    bool IsSolved(const State& state) const;
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const;
    // "pieces 1 2 3 | turns 0 3".
    std::string ToString(const State& state) const;
    std::string ToString(const Move& disc) const { return "disc " + std::to_string(disc); }

    // `discs` turned a quarter each, in order, from `state`.
    template <class Range>
    State Shuffle(State state, const Range& discs) const {
        for (int disc : discs) state = Apply(state, disc);
        return state;
    }
    // A turn as a permutation of places: the piece in place p goes to TurnPermutation(d)(p).
    const Permutation& TurnPermutation(int disc) const { return _turns[static_cast<size_t>(disc)]; }

private:
    bool Valid(int disc) const;

    std::vector<int> _required;
    std::vector<std::vector<int>> _discs;
    std::vector<Permutation> _turns;
};

}  // namespace Game::Puzzles
