/*
 * Models a room as one integer count per fact. An action is open while its conditions, inclusive
 * ranges on those counts, hold, and taking it adds signed deltas to a copy of the state, so a
 * search can keep earlier states. Moves() lists the open actions, Apply() takes one, and the goal
 * is checked by the same range test as the conditions. The room functions write their chains by
 * fact name through ChainBuilder, which turns names into indices before the model is built. Two
 * small functions at the end hold the numbers for a falling stone.
 */
#include "game/puzzles/item_chain.hpp"

#include <algorithm>

namespace Game::Puzzles {

ItemChainModel::ItemChainModel(std::vector<std::string> facts, std::vector<Action> actions, std::vector<Condition> goal, State start)
    : _facts(std::move(facts)), _actions(std::move(actions)), _goal(std::move(goal)), _start(std::move(start)) {
    // Pads a short start with zeros and cuts a long one, so every index into the start state is
    // also an index into _facts. The size comes from the member because the parameter `facts` has
    // already been moved from.
    _start.resize(_facts.size(), 0);
}

int ItemChainModel::Fact(const std::string& name) const {
    const auto found = std::find(_facts.begin(), _facts.end(), name);
    return found == _facts.end() ? -1 : static_cast<int>(found - _facts.begin());
}

int ItemChainModel::ActionIndex(const std::string& name) const {
    for (size_t a = 0; a < _actions.size(); ++a)
        if (_actions[a].name == name) return static_cast<int>(a);
    return -1;
}

bool ItemChainModel::Holds(const State& state, const std::vector<Condition>& conditions) const {
    for (const Condition& c : conditions) {
        // An index outside the state, such as the -1 that Fact() gives for an unknown name, fails
        // the whole list. An empty list holds, so a model with an empty goal is solved from the
        // start.
        if (c.fact < 0 || c.fact >= static_cast<int>(state.size())) return false;
        const int value = state[static_cast<size_t>(c.fact)];
        if (value < c.atLeast || value > c.atMost) return false;
    }
    return true;
}

bool ItemChainModel::Available(const State& state, int action) const {
    // The range test must come first: it short-circuits before _actions is indexed.
    return action >= 0 && action < static_cast<int>(_actions.size()) && Holds(state, _actions[static_cast<size_t>(action)].when);
}

ItemChainModel::State ItemChainModel::Apply(const State& state, const Move& action) const {
    // A refused action gives back an equal state, so a caller that must tell the two apart asks
    // Available() first. The conditions are also what keeps counts from going negative, since the
    // deltas below are added without a clamp.
    if (!Available(state, action)) return state;
    State next = state;
    // Deltas on the same fact add up, and a change whose index lies outside the state is skipped.
    for (const Change& change : _actions[static_cast<size_t>(action)].effects)
        if (change.fact >= 0 && change.fact < static_cast<int>(next.size())) next[static_cast<size_t>(change.fact)] += change.delta;
    return next;
}

std::vector<ItemChainModel::Move> ItemChainModel::Moves(const State& state) const {
    std::vector<Move> moves;
    // A solved state is a dead end for a search. Apply() has no such check and still takes an
    // available action there.
    if (IsSolved(state)) return moves;
    for (int a = 0; a < static_cast<int>(_actions.size()); ++a)
        if (Available(state, a)) moves.push_back(a);
    return moves;
}

std::string ItemChainModel::ToString(const State& state) const {
    std::string text;
    // Names are looked up by state index, so the state must not be longer than _facts.
    for (size_t f = 0; f < state.size(); ++f)
        if (state[f] != 0) text += (text.empty() ? "" : " ") + _facts[f] + "=" + std::to_string(state[f]);
    return text.empty() ? "(nothing yet)" : text;
}

std::string ItemChainModel::ToString(const Move& action) const {
    return action >= 0 && action < static_cast<int>(_actions.size()) ? _actions[static_cast<size_t>(action)].name : "?";
}

// ---- the rooms' chains ------------------------------------------------------------------------

namespace {

// Builds facts by name as the actions mention them.
struct ChainBuilder {
    // `facts` and `start` grow together in F(), so one index serves both.
    std::vector<std::string> facts;
    std::vector<ItemChainModel::Action> actions;
    std::vector<int> start;

    // Finds the fact or appends it with a start count of 0. A name spelled differently therefore
    // becomes a separate fact instead of an error, and actions meant to share a fact must use the
    // same text.
    int F(const std::string& name) {
        const auto found = std::find(facts.begin(), facts.end(), name);
        if (found != facts.end()) return static_cast<int>(found - facts.begin());
        facts.push_back(name);
        start.push_back(0);
        return static_cast<int>(facts.size()) - 1;
    }
    // An exact match, not a minimum: Is("vase") fails at 0 and also at 2. Facts that can pile up
    // are tested with AtLeast().
    ItemChainModel::Condition Is(const std::string& name, int value = 1) { return {F(name), value, value}; }
    ItemChainModel::Condition AtLeast(const std::string& name, int value) { return {F(name), value, INT_MAX}; }
    ItemChainModel::Change Add(const std::string& name, int delta) { return {F(name), delta}; }
    void Act(std::string name, std::vector<ItemChainModel::Condition> when, std::vector<ItemChainModel::Change> effects) {
        actions.push_back({std::move(name), std::move(when), std::move(effects)});
    }
    // The goal argument is evaluated before the body runs, so facts first named in the goal are
    // already in `facts` and `start` when they are copied.
    ItemChainModel Build(std::vector<ItemChainModel::Condition> goal) {
        return ItemChainModel(facts, actions, std::move(goal), start);
    }
};

}  // namespace

ItemChainModel RevolverAndLocks(int bullets, int locks) {
    ChainBuilder b;
    // F() runs before the subscript is applied, so the slot it appends exists by the time it is
    // written.
    b.start[static_cast<size_t>(b.F("revolver in the drawer"))] = 1;
    // The bullets are split into the first and the rest: 3 gives 1 and 2, while 0 or less gives 0
    // and 0.
    b.start[static_cast<size_t>(b.F("first bullet in the room"))] = bullets > 0 ? 1 : 0;
    b.start[static_cast<size_t>(b.F("bullets in the room"))] = std::max(0, bullets - 1);
    b.Act("open the drawer", {b.Is("drawer open", 0)}, {b.Add("drawer open", 1)});
    b.Act("pick the empty revolver", {b.Is("drawer open"), b.Is("revolver in the drawer")},
          {b.Add("revolver in the drawer", -1), b.Add("empty revolvers", 1), b.Add("first bullet pickable", 1)});
    // "bullets pickable" is a flag tested for exactly 1. It stays at 1 because the first bullet
    // can be taken only once.
    b.Act("pick the first bullet", {b.Is("first bullet pickable"), b.Is("first bullet in the room")},
          {b.Add("first bullet in the room", -1), b.Add("bullets", 1), b.Add("bullets pickable", 1)});
    b.Act("pick a bullet", {b.Is("bullets pickable"), b.AtLeast("bullets in the room", 1)},
          {b.Add("bullets in the room", -1), b.Add("bullets", 1)});
    // The revolver passes between empty and loaded, while each load uses up a bullet, so the goal
    // can be reached only with at least as many bullets as locks. With 2 of each, the shortest
    // chain is 8 steps: open, take the revolver, then pick, load and shoot twice.
    b.Act("load the revolver", {b.AtLeast("empty revolvers", 1), b.AtLeast("bullets", 1)},
          {b.Add("empty revolvers", -1), b.Add("bullets", -1), b.Add("loaded revolvers", 1)});
    std::vector<ItemChainModel::Condition> goal;
    for (int k = 0; k < locks; ++k) {
        const std::string lock = "lock " + std::to_string(k) + " shot away";
        // The test for 0 keeps a lock that is already gone from costing another shot.
        b.Act("shoot lock " + std::to_string(k), {b.AtLeast("loaded revolvers", 1), b.Is(lock, 0)},
              {b.Add("loaded revolvers", -1), b.Add("empty revolvers", 1), b.Add(lock, 1)});
        goal.push_back(b.Is(lock));
    }
    return b.Build(goal);
}

ItemChainModel ScorpionAndKeys() {
    ChainBuilder b;
    b.start[static_cast<size_t>(b.F("scorpion on guard"))] = 1;
    b.start[static_cast<size_t>(b.F("vase in the room"))] = 1;
    // Keys 1 and 2 start in the room. Key 0 does not: its fact is raised only by sliding the vase
    // away.
    b.start[static_cast<size_t>(b.F("key 1 in the room"))] = 1;
    b.start[static_cast<size_t>(b.F("key 2 in the room"))] = 1;
    b.Act("pick the vase", {b.Is("vase in the room")}, {b.Add("vase in the room", -1), b.Add("vase", 1)});
    b.Act("drop the vase over the scorpion", {b.Is("vase"), b.Is("scorpion on guard")},
          {b.Add("vase", -1), b.Add("scorpion on guard", -1), b.Add("vase over the key", 1)});
    b.Act("slide the vase away", {b.Is("vase over the key")}, {b.Add("vase over the key", -1), b.Add("key 0 in the room", 1)});
    std::vector<ItemChainModel::Condition> goal;
    for (int k = 0; k < 3; ++k) {
        const std::string key = "key " + std::to_string(k), lock = "lock " + std::to_string(k) + " filled";
        // The joined text must equal the names used above, such as "key 1 in the room"; otherwise
        // F() would make a new fact at 0 and the key could not be picked.
        b.Act("pick " + key, {b.Is(key + " in the room")}, {b.Add(key + " in the room", -1), b.Add(key, 1)});
        b.Act("put " + key + " in its lock", {b.Is(key), b.Is(lock, 0)}, {b.Add(key, -1), b.Add(lock, 1)});
        goal.push_back(b.Is(lock));
    }
    return b.Build(goal);
}

ItemChainModel StoneAndSkull() {
    ChainBuilder b;
    b.Act("press the wall button", {b.Is("wall button pressed", 0)}, {b.Add("wall button pressed", 1), b.Add("gems in the room", 1)});
    b.Act("drop the stone through the floor", {b.Is("floor broken", 0)}, {b.Add("floor broken", 1), b.Add("gems in the room", 1)});
    b.Act("pick a gem", {b.AtLeast("gems in the room", 1)}, {b.Add("gems in the room", -1), b.Add("gems", 1)});
    // The first gem set always fills the left eye, the second the right one.
    b.Act("set a gem in the skull", {b.AtLeast("gems", 1), {b.F("eyes filled"), 0, 1}}, {b.Add("gems", -1), b.Add("eyes filled", 1)});
    // Each gem source works once and each eye needs one gem, so all six steps are needed: two
    // sources, two picks, two settings.
    return b.Build({b.Is("eyes filled", 2)});
}

bool StoneBreaksFloor(engine::Vec2 p) { return p.x >= -2.0f && p.x <= 2.0f && p.y >= 1.0f; }

float StoneFallSeconds(float y, float lowerLimit, float dropSpeed) {
    // Written as a negation so that a NaN speed takes this branch too, along with zero and
    // negative ones.
    if (!(dropSpeed > 0)) return 0.4f;
    // From y 1 to limit -1 at speed 10 takes 0.2 s; from y 3 to -10 the quotient 1.3 is cut to
    // 0.4. A stone already below its limit gets 0.
    return std::clamp((y - lowerLimit) / dropSpeed, 0.0f, 0.4f);
}

}  // namespace Game::Puzzles
