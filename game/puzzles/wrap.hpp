// Index arithmetic on rings of positions (dial steps, quarter turns, sides of a hexagon).
#pragma once

namespace Game::Puzzles {

// value mod count in 0 .. count - 1, also for negative values; 0 when count is not positive.
constexpr int Wrap(int value, int count) {
    if (count <= 0) return 0;
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

}  // namespace Game::Puzzles
