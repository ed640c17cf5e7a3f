// The cauldron: dyes poured into the water change its colour by recipes, a scoop takes the water's
// colour, and the cups take the colours of their sequence one after another.
//
// How the components drive it: on a bottle's release within reach of the cauldron the component
// calls PourDye() (a dye bottle) or Fill() (the scoop), and then, for the scoop within reach of the
// cups, Deliver(); it tints the water, swaps bottle sprites and plays the sounds the results name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/puzzles/puzzle_model.hpp"

namespace Game::Puzzles {

enum class WaterColor { Empty = 0, X = 1, Blue = 2, Yellow = 3, Red = 4, Orange = 5, Purple = 6, Green = 7, White = 8 };
const char* ToString(WaterColor color);
// Empty, X and White show the empty bottle picture: a scoop holding one still carries it.
bool LooksEmpty(WaterColor color);

class ColourMixingModel {
public:
    struct Recipe {
        WaterColor first = WaterColor::Empty;
        WaterColor second = WaterColor::Empty;
        WaterColor result = WaterColor::White;
        bool playSound = false;
    };
    struct Mixed {
        WaterColor color = WaterColor::White;
        bool playSound = false;
    };
    struct State {
        WaterColor water = WaterColor::Empty;
        WaterColor scoop = WaterColor::Empty;
        int delivered = 0;  // entries of the sequence delivered
        bool operator==(const State&) const = default;
    };
    struct Move {
        enum class Kind { Pour, Fill, Deliver } kind = Kind::Pour;
        int dye = 0;  // the dye bottle poured
        bool operator==(const Move&) const = default;
    };

    ColourMixingModel(std::vector<Recipe> recipes, std::vector<WaterColor> dyes, std::vector<WaterColor> sequence,
                      WaterColor startWater);

    // Authoring faults: an empty sequence (nothing to deliver).
    std::vector<std::string> Problems() const;

    // The first recipe with this pair, in either order; White when none has it.
    Mixed Mix(WaterColor first, WaterColor second) const;

    // The cauldron as the room starts.
    State SolvedState() const { return {_startWater, WaterColor::Empty, 0}; }
    State Apply(const State& state, const Move& move) const;
    bool IsSolved(const State& state) const { return state.delivered >= static_cast<int>(_sequence.size()); }
    // Pour each dye, fill the scoop, and deliver when the scoop holds the colour the cups want.
    std::vector<Move> Moves(const State& state) const;
    std::size_t Hash(const State& state) const;
    std::string ToString(const State& state) const;
    std::string ToString(const Move& move) const;

    // One step at a time, as the bottles are dropped. Deliver answers whether the cups took it
    // (they ignore a wrong colour, which stays in the scoop, and everything after the last entry).
    State PourDye(State state, WaterColor dye) const;
    static State Fill(State state);
    bool Deliver(State& state) const;

private:
    std::vector<Recipe> _recipes;
    std::vector<WaterColor> _dyes;
    std::vector<WaterColor> _sequence;
    WaterColor _startWater;
};

}  // namespace Game::Puzzles
