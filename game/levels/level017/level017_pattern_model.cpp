/*
 * Keeps the wall as two lists of equal length, current and required, so that solving is a plain
 * comparison.
 */
#include "game/levels/level017/level017_pattern_model.hpp"

#include <utility>

namespace Game::Levels::Level017 {

Level017PatternModel::Level017PatternModel(std::vector<bool> start, std::vector<bool> required)
    : _state(std::move(start)), _required(std::move(required)) {
    // Vectors of different lengths never compare equal: with 4 starts and 3 requirements, the
    // fourth cell is required off.
    _required.resize(_state.size(), false);
}

void Level017PatternModel::Toggle(int cell) {
    if (cell < 0 || cell >= cellCount()) return;
    const auto i = static_cast<size_t>(cell);
    _state[i] = !_state[i];
}

std::vector<int> Level017PatternModel::CellsToTap() const {
    std::vector<int> cells;
    for (size_t i = 0; i < _state.size(); ++i)
        if (_state[i] != _required[i]) cells.push_back(static_cast<int>(i));
    return cells;
}

}  // namespace Game::Levels::Level017
