/*
 * Holds symbol counts, required indices and current indices in parallel lists, one entry per
 * button. Wrap keeps the indices within 0 to count - 1, on the required side too, so Solved can
 * simply compare two lists.
 */
#include "game/levels/level016/level016_symbols_model.hpp"

#include <algorithm>
#include <utility>

namespace Game::Levels::Level016 {

namespace {
// In C++ the remainder of a negative value is negative or zero, hence the added count: -1 with 4
// symbols gives 3.
int Wrap(int value, int count) { return count <= 0 ? 0 : ((value % count) + count) % count; }
}  // namespace

Level016SymbolsModel::Level016SymbolsModel(std::vector<int> counts, std::vector<int> required)
    : _counts(std::move(counts)), _required(std::move(required)) {
    // A shorter list is filled up with 0 and a longer one is cut, so both lists have equal length.
    _required.resize(_counts.size(), 0);
    for (size_t i = 0; i < _counts.size(); ++i) {
        _counts[i] = std::max(_counts[i], 1);
        _required[i] = Wrap(_required[i], _counts[i]);
    }
    _current.assign(_counts.size(), 0);
}

void Level016SymbolsModel::DrawStart(engine::Random& random) {
    for (size_t i = 0; i < _counts.size(); ++i) _current[i] = random.Range(0, _counts[i]);
    if (!Solved()) return;
    for (size_t i = 0; i < _counts.size(); ++i) {
        // A button with one symbol would wrap back onto itself, so the step off the solution goes
        // to the first button with a choice. If there is none, the solved state stays.
        if (_counts[i] < 2) continue;
        Advance(static_cast<int>(i));
        return;
    }
}

void Level016SymbolsModel::SetCurrent(const std::vector<int>& current) {
    for (size_t i = 0; i < _counts.size(); ++i) _current[i] = Wrap(i < current.size() ? current[i] : 0, _counts[i]);
}

void Level016SymbolsModel::Advance(int button) {
    if (button < 0 || button >= buttonCount()) return;
    const auto i = static_cast<size_t>(button);
    _current[i] = Wrap(_current[i] + 1, _counts[i]);
}

bool Level016SymbolsModel::Solved() const { return _current == _required; }

int Level016SymbolsModel::TapsNeeded(int button) const {
    const auto i = static_cast<size_t>(button);
    // From index 3 to a required 1 of 4 symbols, -2 wraps to 2 taps.
    return Wrap(_required[i] - _current[i], _counts[i]);
}

}  // namespace Game::Levels::Level016
