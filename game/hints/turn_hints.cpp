/*
 * Matches a row of hints to the remaining steps of a plan, aligned at the end, by solving the
 * leading hints and retargeting the rest.
 */
#include "game/hints/turn_hints.hpp"

#include "game/hints/tap_hint.hpp"

namespace Game::Hints {

void PointTurnHints(const std::vector<engine::Weak<HintAdapter>>& hints, const Puzzles::TurnPlan& plan,
                    const std::function<engine::Transform*(int move)>& target) {
    const std::vector<Puzzles::TurnPlan::Step> steps = plan.Steps();
    // With 5 hints and 3 steps, 2 are solved and hint 2 takes step 0. Comparing first keeps the
    // unsigned subtraction from wrapping when the plan is longer.
    const size_t solved = hints.size() > steps.size() ? hints.size() - steps.size() : 0;
    for (size_t k = 0; k < hints.size(); ++k) {
        HintAdapter* adapter = hints[k].Get();
        if (!adapter) continue;
        if (k < solved) {
            adapter->Solve();
            continue;
        }
        adapter->Unsolve();
        auto* tap = dynamic_cast<TapHint*>(adapter->hint());
        engine::Transform* to = target ? target(steps[k - solved].move) : nullptr;
        if (tap && to) tap->_targetTransform = engine::Weak<engine::Transform>(to);
    }
}

}  // namespace Game::Hints
