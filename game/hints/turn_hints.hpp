// A room's row of turn hints kept in step with a TurnPlan: the hints stand for the plan's last
// steps, so the ones before are solved, the first open one taps the plan's next move, and the
// others the steps after it. A plan longer than the row leaves every hint open; one that grew
// again (the player strayed) opens solved hints again.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/turn_plan.hpp"

namespace Game::Hints {

// `target(move)`: what a tap hint for that move points at (null leaves the hint's target as is).
void PointTurnHints(const std::vector<engine::Weak<HintAdapter>>& hints, const Puzzles::TurnPlan& plan,
                    const std::function<engine::Transform*(int move)>& target);

}  // namespace Game::Hints
