// The presses that bring a board of turning pieces home from where it stands now, kept up to date
// as the player presses: the rooms' turn hints point at the first of them.
//
// It starts from a known solution (the presses that undo the start-up shuffle). A press that is
// the plan's next one is struck off; any other press is undone first: a move that returns the board
// after `period` presses is undone by `period - 1` more presses of it, put in front of the plan. So
// the plan always solves the board, whatever the player did, and a player who strays is led back
// the way they came.
//
// The hints count steps, not presses: a step is a run of presses of one move (room 50 asks five taps
// of one centre per step).
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace Game::Puzzles {

class TurnPlan {
public:
    static constexpr int NONE = -1;

    struct Step {
        int move = NONE;
        int presses = 0;
    };

    TurnPlan() = default;
    // `presses` solves the board from now; `periods[m]` is how many presses of move m bring the
    // board back (a ring's cell count). A move without a period (or below 1) counts as period 1.
    TurnPlan(std::vector<int> presses, std::vector<int> periods);

    void Pressed(int move);

    // The next press, NONE when the plan is done.
    int Next() const { return _presses.empty() ? NONE : _presses.front(); }
    bool done() const { return _presses.empty(); }
    const std::deque<int>& presses() const { return _presses; }
    std::vector<Step> Steps() const;

private:
    int Period(int move) const;

    std::deque<int> _presses;
    std::vector<int> _periods;
};

}  // namespace Game::Puzzles
