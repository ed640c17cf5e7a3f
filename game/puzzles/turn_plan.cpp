/*
 * Keeps a queue of presses matched to the board by reporting each press to Pressed(), and groups
 * equal neighbours into steps for display.
 */
#include "game/puzzles/turn_plan.hpp"

#include <utility>

namespace Game::Puzzles {

TurnPlan::TurnPlan(std::vector<int> presses, std::vector<int> periods)
    : _presses(presses.begin(), presses.end()), _periods(std::move(periods)) {}

int TurnPlan::Period(int move) const {
    if (move < 0 || static_cast<size_t>(move) >= _periods.size()) return 1;
    return _periods[static_cast<size_t>(move)] < 1 ? 1 : _periods[static_cast<size_t>(move)];
}

void TurnPlan::Pressed(int move) {
    if (!_presses.empty() && _presses.front() == move) {
        _presses.pop_front();
        return;
    }
    // With period 4, pressing 5 on plan {2, 5} gives {5, 5, 5, 2, 5}. Period 1 adds nothing.
    for (int k = 1; k < Period(move); ++k) _presses.push_front(move);
}

std::vector<TurnPlan::Step> TurnPlan::Steps() const {
    std::vector<Step> steps;
    for (int move : _presses) {
        if (steps.empty() || steps.back().move != move) steps.push_back({move, 0});
        ++steps.back().presses;
    }
    return steps;
}

}  // namespace Game::Puzzles
