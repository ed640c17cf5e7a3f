// Rooms whose puzzle is a chain of items: each step needs what earlier steps found, combined or
// freed. The model is a set of counted facts (items in the bag, things shown or opened) and actions
// that need some facts and change others; the search proves that a room's chain can be finished and
// finds which steps it takes.
//
// How the components use it: they do not drive it frame by frame (the toolkit's items and targets
// do the work); tests build a room's chain (the revolver and locks, the scorpion and keys, the stone
// and skull below) and prove it, and the level components share the few rules that are numbers.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

class ItemChainModel {
public:
    struct Condition {
        int fact = 0;
        int atLeast = 1;
        int atMost = INT_MAX;
    };
    struct Change {
        int fact = 0;
        int delta = 0;
    };
    struct Action {
        std::string name;
        std::vector<Condition> when;
        std::vector<Change> effects;
    };
    using State = std::vector<int>;  // the count of every fact
    using Move = int;                // an action

    ItemChainModel(std::vector<std::string> facts, std::vector<Action> actions, std::vector<Condition> goal, State start = {});

    // The index of a fact by name, or -1.
    int Fact(const std::string& name) const;
    // The index of an action by name, or -1.
    int ActionIndex(const std::string& name) const;
    const std::vector<Action>& actions() const { return _actions; }

    State SolvedState() const { return _start; }  // the room as it starts
    State Apply(const State& state, const Move& action) const;
    bool IsSolved(const State& state) const { return Holds(state, _goal); }
    // The actions whose conditions hold, in order; none once the goal holds.
    std::vector<Move> Moves(const State& state) const;
    bool Available(const State& state, int action) const;
    std::size_t Hash(const State& state) const { return HashRange(state); }
    // The facts that are not zero, "name=count".
    std::string ToString(const State& state) const;
    std::string ToString(const Move& action) const;

private:
    bool Holds(const State& state, const std::vector<Condition>& conditions) const;

    std::vector<std::string> _facts;
    std::vector<Action> _actions;
    std::vector<Condition> _goal;
    State _start;
};

// The drawer with the empty revolver, `bullets` bullets (the first among them) and `locks` locks:
// the bullets become pickable only after the revolver, the others only after the first; a loaded
// revolver shoots one lock away and comes back empty.
ItemChainModel RevolverAndLocks(int bullets, int locks);
// The scorpion guarding the black key: the vase dropped over it, slid away, the key picked; key k
// fits lock k (the black key is key 0; the others lie in the room).
ItemChainModel ScorpionAndKeys();
// The wall button and the falling stone each give a gem; two gems in the skull's eyes open the room.
ItemChainModel StoneAndSkull();

// The stone's release: inside x -2..2 and at y 1 or higher it breaks through the floor.
bool StoneBreaksFloor(engine::Vec2 localPosition);
// How long it falls from `y` to its lower limit (-10 when breaking through), at most 0.4 s.
float StoneFallSeconds(float y, float lowerLimit, float dropSpeed = 10.0f);

}  // namespace Game::Puzzles
