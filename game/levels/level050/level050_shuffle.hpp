// Room 50's start-up shuffle, made only of legal taps: the six balls around each of the listed
// centres shift one place, in order, but a centre that holds no ball at its turn (or an edge cell)
// is passed over, since no player's tap could turn it there and so none could undo the turn.
// Played back five taps per applied centre, in reverse, every shuffled board comes back solved.
#pragma once

#include <vector>

#include "game/puzzles/rotating_rings.hpp"

namespace Game::Levels::Level050 {

struct Level050ShuffleResult {
    Puzzles::RotatingRingsModel::State state;
    std::vector<int> turned;   // the centres shifted around, in order
    std::vector<int> skipped;  // the centres passed over
};

Level050ShuffleResult Level050Shuffle(const Puzzles::RotatingRingsModel& model, Puzzles::RotatingRingsModel::State state,
                                      const std::vector<int>& centres);

}  // namespace Game::Levels::Level050
