/*
 * Judges single turns of a safe dial against a list of required angles. The state is just the
 * number of turns accepted so far, which is also the index of the next required one. Accepts holds
 * the comparison, and Apply builds on it, so play and solver follow the same rule.
 */
#include "game/levels/level034/level034_safe_dial_model.hpp"

#include <cmath>

namespace Game::Levels::Level034 {

bool Level034SafeDialModel::Accepts(State entered, float turn) const {
    // A finished dial has no next angle, so it accepts nothing.
    if (entered < 0 || entered >= static_cast<State>(_required.size()) || !std::isfinite(turn)) return false;
    // Both ends count: a required 90 accepts 60 to 120, and the sign must fit too.
    return std::fabs(turn - _required[static_cast<std::size_t>(entered)]) <= TOLERANCE;
}

std::vector<Level034SafeDialModel::Move> Level034SafeDialModel::Moves(State state) const {
    std::vector<Move> moves;
    if (IsSolved(state)) return moves;
    // Gives 48 moves from -720 to 720 degrees, without the zero turn.
    for (int step = -MAX_STEPS; step <= MAX_STEPS; ++step)
        if (step != 0) moves.push_back(static_cast<float>(step * STEP_DEGREES));
    return moves;
}

std::string Level034SafeDialModel::ToString(State state) const {
    return std::to_string(state) + " of " + std::to_string(_required.size()) + " turns";
}

std::string Level034SafeDialModel::ToString(Move turn) const { return "turn " + std::to_string(turn); }

std::vector<std::string> Level034SafeDialModel::Problems() const {
    std::vector<std::string> problems;
    if (_required.empty()) problems.push_back("requiredAngles: no turns; the safe would never open");
    // A required 20 would accept a turn of 0, so merely touching the dial would enter it.
    for (std::size_t i = 0; i < _required.size(); ++i)
        if (std::fabs(_required[i]) <= TOLERANCE)
            problems.push_back("requiredAngles[" + std::to_string(i) + "]: " + std::to_string(_required[i]) +
                               " degrees is within " + std::to_string(TOLERANCE) + " of no turn at all");
    return problems;
}

}  // namespace Game::Levels::Level034
