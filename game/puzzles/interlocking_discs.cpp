/*
 * Models overlapping discs by preparing each disc's quarter turn once, as a permutation of all
 * places. MergeRequired can first join the discs' own requirements into the one list per place
 * that the constructor takes. Apply then runs the chosen permutation over the pieces and advances
 * that disc's turn count with it. A malformed disc keeps its number but cannot turn: Moves leaves
 * it out and Apply ignores it.
 */
#include "game/puzzles/interlocking_discs.hpp"

#include <algorithm>
#include <set>

namespace Game::Puzzles {

InterlockingDiscsModel::InterlockingDiscsModel(std::vector<int> required, std::vector<std::vector<int>> discs)
    : _required(std::move(required)), _discs(std::move(discs)) {
    // Runs after the members above are set, because Valid and placeCount read them. A malformed
    // disc still gets an entry, so that _turns[d] belongs to disc d. For places 0, 1, 4, 3 the
    // piece in 0 goes to 1 and the one in 3 goes to 0.
    for (int d = 0; d < discCount(); ++d)
        _turns.push_back(Valid(d) ? Permutation::Cycle(placeCount(), _discs[static_cast<size_t>(d)])
                                  : Permutation::Identity(placeCount()));
}

std::vector<int> InterlockingDiscsModel::MergeRequired(int placeCount, const std::vector<std::vector<int>>& discs,
                                                       const std::vector<std::vector<int>>& discRequired,
                                                       std::vector<std::string>* problems) {
    // A negative count is taken as 0; cast to size_t it would ask for a huge vector.
    std::vector<int> required(static_cast<size_t>(std::max(placeCount, 0)), NO_PIECE);
    // The disc that last set each place, -1 for none. Kept apart from `required` so that a place
    // whose disc asks for NO_PIECE still counts as named.
    std::vector<int> namedBy(required.size(), -1);
    for (size_t d = 0; d < discs.size() && d < discRequired.size(); ++d) {
        const std::vector<int>& places = discs[d];
        const std::vector<int>& wanted = discRequired[d];
        // A mismatch is reported but does not stop the merge: with 3 pieces for 4 places the first
        // three are still used.
        if (wanted.size() != places.size() && problems)
            problems->push_back("disc " + std::to_string(d) + ": " + std::to_string(wanted.size()) + " required pieces for " +
                                std::to_string(places.size()) + " places");
        for (size_t k = 0; k < places.size() && k < wanted.size(); ++k) {
            const int place = places[k];
            // Skipped without a message here; the model's Problems() reports places out of range.
            if (place < 0 || place >= placeCount) continue;
            const size_t p = static_cast<size_t>(place);
            // The value set first stays, and a later one that differs is reported and dropped. A
            // disc that agrees takes over namedBy: if discs 0 and 1 want 3 and disc 2 wants 5, the
            // message names discs 1 and 2, and the place keeps 3.
            if (namedBy[p] >= 0 && required[p] != wanted[k]) {
                if (problems)
                    problems->push_back("place " + std::to_string(place) + ": disc " + std::to_string(namedBy[p]) + " requires " +
                                        std::to_string(required[p]) + ", disc " + std::to_string(d) + " requires " +
                                        std::to_string(wanted[k]));
                continue;
            }
            required[p] = wanted[k];
            namedBy[p] = static_cast<int>(d);
        }
    }
    return required;
}

bool InterlockingDiscsModel::Valid(int disc) const {
    const std::vector<int>& places = _discs[static_cast<size_t>(disc)];
    // The turn count wraps at QUARTERS, so the cycle must be as long. With 3 places, four turns
    // would bring the count back to 0 but leave each piece one place further on.
    if (static_cast<int>(places.size()) != QUARTERS) return false;
    std::set<int> seen;
    for (int place : places)
        if (place < 0 || place >= placeCount() || !seen.insert(place).second) return false;
    return true;
}

std::vector<int> InterlockingDiscsModel::SharedPlaces(int a, int b) const {
    std::vector<int> shared;
    // The result follows the order of disc `a`. Neither index is checked, so both must name
    // existing discs.
    for (int place : places(a))
        if (std::find(places(b).begin(), places(b).end(), place) != places(b).end()) shared.push_back(place);
    return shared;
}

std::vector<std::string> InterlockingDiscsModel::Problems() const {
    std::vector<std::string> problems;
    for (int d = 0; d < discCount(); ++d) {
        const std::string name = "disc " + std::to_string(d);
        const std::vector<int>& places = _discs[static_cast<size_t>(d)];
        if (static_cast<int>(places.size()) != QUARTERS)
            problems.push_back(name + ": " + std::to_string(places.size()) + " places, a disc has one at each of its " +
                               std::to_string(QUARTERS) + " quarters");
        std::set<int> seen;
        for (int place : places) {
            if (place < 0 || place >= placeCount())
                problems.push_back(name + ": place " + std::to_string(place) + " does not exist");
            else if (!seen.insert(place).second)
                problems.push_back(name + ": place " + std::to_string(place) + " is on the disc twice");
        }
        bool linked = false;
        for (int other = 0; other < discCount(); ++other)
            if (other != d && !SharedPlaces(d, other).empty()) linked = true;
        // A single disc is exempt, having no other to share with.
        if (discCount() > 1 && !linked) problems.push_back(name + ": shares no place with another disc");
    }
    return problems;
}

InterlockingDiscsModel::State InterlockingDiscsModel::SolvedState() const {
    return {_required, std::vector<int>(static_cast<size_t>(discCount()), 0)};
}

InterlockingDiscsModel::State InterlockingDiscsModel::Apply(const State& state, const Move& disc) const {
    // The range is tested before Valid, which indexes _discs directly. An ignored turn leaves the
    // count alone as well as the pieces.
    if (disc < 0 || disc >= discCount() || !Valid(disc)) return state;
    State next{_turns[static_cast<size_t>(disc)].Apply(state.pieces), state.turns};
    // `state.turns` needs an entry for every disc, as SolvedState() provides.
    int& turn = next.turns[static_cast<size_t>(disc)];
    turn = (turn + 1) % QUARTERS;
    return next;
}

bool InterlockingDiscsModel::IsSolved(const State& state) const {
    // Tested apart from the pieces: where several places hold equal pieces, they can all look
    // right while a disc is still away from home.
    for (int turn : state.turns)
        if (turn != 0) return false;
    return state.pieces == _required;
}

std::vector<InterlockingDiscsModel::Move> InterlockingDiscsModel::Moves(const State&) const {
    std::vector<Move> moves;
    // Discs turn one way only, so undoing a turn takes three more of the same disc.
    for (int d = 0; d < discCount(); ++d)
        if (Valid(d)) moves.push_back(d);
    return moves;
}

std::size_t InterlockingDiscsModel::Hash(const State& state) const {
    // Both vectors go into the hash, since both count when states are compared.
    return HashRange(state.turns, HashRange(state.pieces));
}

std::string InterlockingDiscsModel::ToString(const State& state) const {
    std::string text = "pieces";
    for (int piece : state.pieces) text += " " + std::to_string(piece);
    text += " | turns";
    for (int turn : state.turns) text += " " + std::to_string(turn);
    return text;
}

}  // namespace Game::Puzzles
