// Generic searches over any PuzzleModel: the shortest move sequence (breadth-first), a guided
// search with a heuristic (A*), and the set of states reachable from a start. All are bounded by
// a number of states so a bad layout cannot hang a test or a tool.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <queue>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

struct SearchLimits {
    std::size_t maxStates = 2'000'000;  // distinct states kept at most
    int maxDepth = std::numeric_limits<int>::max();
};

template <class Move>
struct SearchResult {
    bool solved = false;
    bool limitReached = false;  // stopped by SearchLimits before the whole space was searched
    std::vector<Move> moves;    // from the start to the goal (empty when the start is the goal)
    std::size_t statesSeen = 0;
};

namespace Detail {

template <PuzzleModel M>
struct StateHasher {
    const M* model;
    std::size_t operator()(const typename M::State& s) const { return model->Hash(s); }
};

template <class State, class Move>
struct SearchNode {
    const State* state;  // points at the key in the visited map (stable across rehashing)
    std::size_t parent;
    Move move;
    int depth;
};

template <class Node, class Move>
std::vector<Move> PathTo(const std::vector<Node>& nodes, std::size_t index) {
    std::vector<Move> moves;
    while (index != 0) {
        moves.push_back(nodes[index].move);
        index = nodes[index].parent;
    }
    return {moves.rbegin(), moves.rend()};
}

}  // namespace Detail

// Breadth-first from `start` to the first state for which `isGoal` holds: the result has the fewest
// moves possible. Moves are tried in the order Moves() gives them, so the answer is deterministic.
template <PuzzleModel M, class Goal>
SearchResult<typename M::Move> FindPath(const M& model, const typename M::State& start, Goal isGoal,
                                        SearchLimits limits = {}) {
    using State = typename M::State;
    using Move = typename M::Move;
    using Node = Detail::SearchNode<State, Move>;
    SearchResult<Move> result;
    std::unordered_map<State, std::size_t, Detail::StateHasher<M>> visited(1024, Detail::StateHasher<M>{&model});
    std::vector<Node> nodes;
    auto root = visited.emplace(start, 0).first;
    nodes.push_back(Node{&root->first, 0, Move{}, 0});
    for (std::size_t head = 0; head < nodes.size(); ++head) {
        const Node node = nodes[head];
        if (isGoal(*node.state)) {
            result.solved = true;
            result.moves = Detail::PathTo<Node, Move>(nodes, head);
            break;
        }
        if (node.depth >= limits.maxDepth) {
            result.limitReached = true;
            continue;
        }
        for (const Move& move : model.Moves(*node.state)) {
            auto [at, added] = visited.try_emplace(model.Apply(*node.state, move), nodes.size());
            if (!added) continue;
            if (visited.size() > limits.maxStates) {
                visited.erase(at);
                result.limitReached = true;
                continue;
            }
            nodes.push_back(Node{&at->first, head, move, node.depth + 1});
        }
    }
    result.statesSeen = visited.size();
    return result;
}

template <PuzzleModel M>
SearchResult<typename M::Move> Solve(const M& model, const typename M::State& start, SearchLimits limits = {}) {
    return FindPath(model, start, [&](const typename M::State& s) { return model.IsSolved(s); }, limits);
}

// A* with every move costing 1. With an admissible `heuristic` (never more than the moves still
// needed) the answer is as short as the breadth-first one, usually after far fewer states.
template <PuzzleModel M, class Heuristic>
SearchResult<typename M::Move> SolveGuided(const M& model, const typename M::State& start, Heuristic heuristic,
                                           SearchLimits limits = {}) {
    using State = typename M::State;
    using Move = typename M::Move;
    using Node = Detail::SearchNode<State, Move>;
    SearchResult<Move> result;
    std::unordered_map<State, std::size_t, Detail::StateHasher<M>> visited(1024, Detail::StateHasher<M>{&model});
    std::vector<Node> nodes;
    // (estimate, depth, node): lowest estimate first, deeper first among equals, then oldest.
    using Entry = std::tuple<int, int, std::size_t>;
    auto later = [](const Entry& a, const Entry& b) {
        if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
        if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
        return std::get<2>(a) > std::get<2>(b);
    };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    auto root = visited.emplace(start, 0).first;
    nodes.push_back(Node{&root->first, 0, Move{}, 0});
    open.emplace(heuristic(start), 0, 0);
    while (!open.empty()) {
        const auto [estimate, depth, index] = open.top();
        open.pop();
        const Node node = nodes[index];
        if (depth != node.depth) continue;  // a shorter way here was found after this entry was queued
        if (model.IsSolved(*node.state)) {
            result.solved = true;
            result.moves = Detail::PathTo<Node, Move>(nodes, index);
            break;
        }
        if (node.depth >= limits.maxDepth) {
            result.limitReached = true;
            continue;
        }
        for (const Move& move : model.Moves(*node.state)) {
            State next = model.Apply(*node.state, move);
            const int nextDepth = node.depth + 1;
            auto found = visited.find(next);
            if (found != visited.end()) {
                Node& known = nodes[found->second];
                if (known.depth <= nextDepth) continue;
                known.parent = index;
                known.move = move;
                known.depth = nextDepth;
                open.emplace(nextDepth + heuristic(*known.state), nextDepth, found->second);
                continue;
            }
            if (visited.size() >= limits.maxStates) {
                result.limitReached = true;
                continue;
            }
            const std::size_t nextIndex = nodes.size();
            auto inserted = visited.emplace(std::move(next), nextIndex).first;
            nodes.push_back(Node{&inserted->first, index, move, nextDepth});
            open.emplace(nextDepth + heuristic(inserted->first), nextDepth, nextIndex);
        }
    }
    result.statesSeen = visited.size();
    return result;
}

// Every state reachable from `start` (the start first, then in breadth-first order), up to the
// limit; `complete` says whether the whole reachable set was found.
template <class State>
struct Reachable {
    std::vector<State> states;
    bool complete = true;
};

template <PuzzleModel M>
Reachable<typename M::State> ReachableStates(const M& model, const typename M::State& start,
                                             std::size_t maxStates = 2'000'000) {
    using State = typename M::State;
    Reachable<State> result;
    std::unordered_map<State, std::size_t, Detail::StateHasher<M>> visited(1024, Detail::StateHasher<M>{&model});
    visited.emplace(start, 0);
    result.states.push_back(start);
    for (std::size_t head = 0; head < result.states.size(); ++head) {
        const State current = result.states[head];
        for (const auto& move : model.Moves(current)) {
            auto [at, added] = visited.try_emplace(model.Apply(current, move), result.states.size());
            if (!added) continue;
            if (visited.size() > maxStates) {
                visited.erase(at);
                result.complete = false;
                continue;
            }
            result.states.push_back(at->first);
        }
    }
    return result;
}

}  // namespace Game::Puzzles
