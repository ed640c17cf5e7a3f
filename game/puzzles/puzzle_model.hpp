// The one shape every puzzle model has, so the search, the scramble and the tests work on any of them:
//
//   using State = ...;  using Move = ...;             plain values; State compares with ==,
//                                                     Move is default-constructible
//   State SolvedState() const;                        the state the scramble starts from
//   State Apply(const State&, const Move&) const;     the state after the move (the input is untouched)
//   bool IsSolved(const State&) const;
//   std::vector<Move> Moves(const State&) const;      every legal move, in a fixed order
//   std::size_t Hash(const State&) const;             for visited sets
//   std::string ToString(const State&) const;         readable, used in test failure messages
//   std::string ToString(const Move&) const;
//
// A model keeps the fixed layout (rings, walls, links) and never changes; the state is what moves.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.hpp"

namespace Game::Puzzles {

template <class M>
concept PuzzleModel = requires(const M& model, const typename M::State& state, const typename M::Move& move) {
    { model.SolvedState() } -> std::convertible_to<typename M::State>;
    { model.Apply(state, move) } -> std::convertible_to<typename M::State>;
    { model.IsSolved(state) } -> std::convertible_to<bool>;
    { model.Moves(state) } -> std::convertible_to<std::vector<typename M::Move>>;
    { model.Hash(state) } -> std::convertible_to<std::size_t>;
    { model.ToString(state) } -> std::convertible_to<std::string>;
    { model.ToString(move) } -> std::convertible_to<std::string>;
    requires std::equality_comparable<typename M::State>;
};

// Mixes `value` into `seed` (the 64-bit golden-ratio combine).
inline std::size_t HashCombine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

template <class Range>
std::size_t HashRange(const Range& values, std::size_t seed = 0) {
    for (const auto& v : values) seed = HashCombine(seed, std::hash<std::decay_t<decltype(v)>>{}(v));
    return seed;
}

// `count` legal moves drawn from `seed`, played from the solved state: each is drawn uniformly from
// Moves() of the state reached so far, except that a move leading straight back to the state before
// is skipped while another move exists. Playing the result's moves backwards (each undone by the
// model's own moves) leads back to the solved state, so a scramble is always solvable.
template <PuzzleModel M>
std::vector<typename M::Move> ScrambleMoves(const M& model, std::uint64_t seed, int count) {
    using State = typename M::State;
    engine::Random random(seed);
    std::vector<typename M::Move> played;
    State state = model.SolvedState();
    State previous = state;
    for (int step = 0; step < count; ++step) {
        std::vector<typename M::Move> moves = model.Moves(state);
        if (moves.empty()) break;
        if (step > 0 && moves.size() > 1) {
            std::erase_if(moves, [&](const typename M::Move& m) { return model.Apply(state, m) == previous; });
            if (moves.empty()) moves = model.Moves(state);
        }
        const auto& move = moves[static_cast<std::size_t>(random.Below(moves.size()))];
        previous = state;
        state = model.Apply(state, move);
        played.push_back(move);
    }
    return played;
}

template <PuzzleModel M>
typename M::State Play(const M& model, typename M::State state, const std::vector<typename M::Move>& moves) {
    for (const auto& move : moves) state = model.Apply(state, move);
    return state;
}

template <PuzzleModel M>
typename M::State Scramble(const M& model, std::uint64_t seed, int count) {
    return Play(model, model.SolvedState(), ScrambleMoves(model, seed, count));
}

template <PuzzleModel M>
std::string ToString(const M& model, const std::vector<typename M::Move>& moves) {
    std::string text;
    for (const auto& move : moves) {
        if (!text.empty()) text += ", ";
        text += model.ToString(move);
    }
    return "[" + text + "]";
}

}  // namespace Game::Puzzles
