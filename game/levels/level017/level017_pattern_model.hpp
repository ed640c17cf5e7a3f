// The rule of room 17's wall of cells, without a window: each cell is on or off, a tap flips it,
// and the wall is solved when every cell's state equals its required one. Cells are independent,
// so every start is solvable: flip exactly the cells that differ.
#pragma once

#include <vector>

namespace Game::Levels::Level017 {

class Level017PatternModel {
public:
    // `start` and `required` per cell; a missing required entry counts as off.
    Level017PatternModel(std::vector<bool> start, std::vector<bool> required);

    int cellCount() const { return static_cast<int>(_state.size()); }
    bool isOn(int cell) const { return _state[static_cast<size_t>(cell)]; }
    void Toggle(int cell);
    bool Solved() const { return _state == _required; }
    // The cells to tap once each to solve from here, in order.
    std::vector<int> CellsToTap() const;

private:
    std::vector<bool> _state;
    std::vector<bool> _required;
};

}  // namespace Game::Levels::Level017
