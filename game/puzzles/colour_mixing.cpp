/*
 * Holds the rules of the dye puzzle as steps over small State values. A pour looks the water and
 * the dye up in the recipes, a fill copies the water into the scoop, and a delivery compares the
 * scoop with the next entry of the sequence. Apply runs one step on a copy of the state, and Moves
 * lists the steps to try from it. Only the count of deliveries decides whether the puzzle is
 * solved.
 */
#include "game/puzzles/colour_mixing.hpp"

namespace Game::Puzzles {

const char* ToString(WaterColor color) {
    switch (color) {
        case WaterColor::Empty: return "Empty";
        case WaterColor::X: return "X";
        case WaterColor::Blue: return "Blue";
        case WaterColor::Yellow: return "Yellow";
        case WaterColor::Red: return "Red";
        case WaterColor::Orange: return "Orange";
        case WaterColor::Purple: return "Purple";
        case WaterColor::Green: return "Green";
        case WaterColor::White: return "White";
    }
    return "?";
}

bool LooksEmpty(WaterColor color) {
    return color == WaterColor::Empty || color == WaterColor::X || color == WaterColor::White;
}

ColourMixingModel::ColourMixingModel(std::vector<Recipe> recipes, std::vector<WaterColor> dyes, std::vector<WaterColor> sequence,
                                     WaterColor startWater)
    : _recipes(std::move(recipes)), _dyes(std::move(dyes)), _sequence(std::move(sequence)), _startWater(startWater) {}

std::vector<std::string> ColourMixingModel::Problems() const {
    // With no entries IsSolved holds from the start (0 >= 0), so no move would ever be offered.
    if (_sequence.empty()) return {"the cups' sequence is empty"};
    return {};
}

ColourMixingModel::Mixed ColourMixingModel::Mix(WaterColor first, WaterColor second) const {
    // The first match wins, so order matters when two recipes name the same pair. Given a recipe
    // Blue + Yellow = Green, pouring Yellow into Blue and Blue into Yellow both give Green.
    for (const Recipe& r : _recipes)
        if ((r.first == first && r.second == second) || (r.first == second && r.second == first)) return {r.result, r.playSound};
    // An unknown pair still changes the water: it turns White, and the next pour then needs a
    // recipe that names White.
    return {WaterColor::White, false};
}

ColourMixingModel::State ColourMixingModel::PourDye(State state, WaterColor dye) const {
    // The recipe's playSound is dropped here, as State holds no sounds; a caller that wants it has
    // to ask Mix with the water's colour from before the pour.
    state.water = Mix(state.water, dye).color;
    return state;
}

ColourMixingModel::State ColourMixingModel::Fill(State state) {
    // The water keeps its colour, so it can be scooped again; whatever the scoop held is
    // overwritten.
    state.scoop = state.water;
    return state;
}

bool ColourMixingModel::Deliver(State& state) const {
    // IsSolved has to be tested first, because it keeps the index inside the sequence: with 3 of 3
    // delivered, _sequence[3] would be past the end.
    if (IsSolved(state) || state.scoop != _sequence[static_cast<size_t>(state.delivered)]) return false;
    ++state.delivered;
    // The scoop is used up, so a sequence with Red twice in a row needs another Fill between the
    // two.
    state.scoop = WaterColor::Empty;
    return true;
}

ColourMixingModel::State ColourMixingModel::Apply(const State& state, const Move& move) const {
    State next = state;
    switch (move.kind) {
        case Move::Kind::Pour:
            // A dye index out of range leaves the state as it was.
            if (move.dye >= 0 && move.dye < static_cast<int>(_dyes.size())) next = PourDye(next, _dyes[static_cast<size_t>(move.dye)]);
            break;
        case Move::Kind::Fill: next = Fill(next); break;
        // The answer is not needed: a refused delivery leaves `next` equal to `state`.
        case Move::Kind::Deliver: Deliver(next); break;
    }
    return next;
}

std::vector<ColourMixingModel::Move> ColourMixingModel::Moves(const State& state) const {
    std::vector<Move> moves;
    if (IsSolved(state)) return moves;
    // Pours that would not change the water are listed too, so a move can lead back to the same
    // state.
    for (int d = 0; d < static_cast<int>(_dyes.size()); ++d) moves.push_back({Move::Kind::Pour, d});
    moves.push_back({Move::Kind::Fill, 0});
    if (state.scoop == _sequence[static_cast<size_t>(state.delivered)]) moves.push_back({Move::Kind::Deliver, 0});
    return moves;
}

std::size_t ColourMixingModel::Hash(const State& state) const {
    return HashCombine(HashCombine(static_cast<std::size_t>(state.water), static_cast<std::size_t>(state.scoop)),
                       static_cast<std::size_t>(state.delivered));
}

std::string ColourMixingModel::ToString(const State& state) const {
    return std::string("water ") + Puzzles::ToString(state.water) + ", scoop " + Puzzles::ToString(state.scoop) + ", delivered " +
           std::to_string(state.delivered) + " of " + std::to_string(_sequence.size());
}

std::string ColourMixingModel::ToString(const Move& move) const {
    switch (move.kind) {
        case Move::Kind::Pour:
            return std::string("pour ") +
                   (move.dye >= 0 && move.dye < static_cast<int>(_dyes.size()) ? Puzzles::ToString(_dyes[static_cast<size_t>(move.dye)]) : "?");
        case Move::Kind::Fill: return "fill the scoop";
        case Move::Kind::Deliver: return "deliver";
    }
    return "?";
}

}  // namespace Game::Puzzles
