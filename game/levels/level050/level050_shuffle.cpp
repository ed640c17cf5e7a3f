/*
 * Applies the listed ring turns to its own copy of the board, sorting each centre into turned or
 * skipped as it goes.
 */
#include "game/levels/level050/level050_shuffle.hpp"

#include <algorithm>

namespace Game::Levels::Level050 {

Level050ShuffleResult Level050Shuffle(const Puzzles::RotatingRingsModel& model, Puzzles::RotatingRingsModel::State state,
                                      const std::vector<int>& centres) {
    Level050ShuffleResult result;
    for (int centre : centres) {
        const int ring = model.RingAround(centre);
        // The legal moves are asked for afresh at each centre, because every turn made so far has
        // changed the state they depend on.
        const std::vector<int> legal = model.Moves(state);
        if (ring < 0 || std::find(legal.begin(), legal.end(), ring) == legal.end()) {
            result.skipped.push_back(centre);
            continue;
        }
        state = model.Shift(state, ring);
        result.turned.push_back(centre);
    }
    result.state = std::move(state);
    return result;
}

}  // namespace Game::Levels::Level050
