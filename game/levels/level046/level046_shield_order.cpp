/*
 * Judges presses against a fixed order of shield indices. Pressed compares each shield with Due,
 * the entry at _count, and either moves _count on or sets it back to 0; reaching the end sets
 * _completed, which nothing here clears.
 */
#include "game/levels/level046/level046_shield_order.hpp"

#include <algorithm>

namespace Game::Levels::Level046 {

// A negative shieldCount is taken as 0, which makes each press Ignored.
Level046ShieldOrder::Level046ShieldOrder(int shieldCount, std::vector<int> combination)
    : _shields(std::max(0, shieldCount)), _combination(std::move(combination)) {}

std::vector<std::string> Level046ShieldOrder::Problems() const {
    std::vector<std::string> problems;
    if (_combination.empty()) problems.push_back("the combination is empty");
    for (size_t i = 0; i < _combination.size(); ++i)
        if (_combination[i] < 0 || _combination[i] >= _shields)
            problems.push_back("step " + std::to_string(i) + " names shield " + std::to_string(_combination[i]) + " of " +
                               std::to_string(_shields));
    return problems;
}

int Level046ShieldOrder::Due() const {
    if (_completed || _count >= static_cast<int>(_combination.size())) return -1;
    return _combination[static_cast<size_t>(_count)];
}

// With 3 shields and the order 2, 0: pressing 2 gives Right, 1 gives Wrong and resets the count,
// then 2 gives Right and 0 gives Completed.
Level046ShieldOrder::Press Level046ShieldOrder::Pressed(int shield) {
    if (_completed || shield < 0 || shield >= _shields || _combination.empty()) return Press::Ignored;
    if (shield != Due()) {
        _count = 0;
        return Press::Wrong;
    }
    ++_count;
    if (_count < static_cast<int>(_combination.size())) return Press::Right;
    _completed = true;
    return Press::Completed;
}

}  // namespace Game::Levels::Level046
