/*
 * Converts dial angles to values, judges panels of dials and checks a code entered one value at a
 * time. DialPanelModel is stateless: the caller passes one value per dial, in the order of the
 * required list, and the any-order groups refer to dials by that same index. DialCode does keep
 * progress, so the order of Enter() calls matters and a finished code stays finished.
 */
#include "game/puzzles/twelve_step_dial.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/math.hpp"

namespace Game::Puzzles {

int DialValue(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    // An angle of 350 gives 11.67 and so 12, which SnapAngle() makes 360 and SnappedValue() reads
    // as 0. An angle of -30 wraps to 330 and gives 11.
    return engine::RoundToInt(engine::Repeat(degrees, 360.0f) / DIAL_STEP_DEGREES);
}

DialPanelModel::DialPanelModel(std::vector<int> required, std::vector<std::vector<int>> anyOrder)
    : _required(std::move(required)), _anyOrder(std::move(anyOrder)) {}

std::vector<std::string> DialPanelModel::Problems() const {
    std::vector<std::string> problems;
    for (int d = 0; d < dialCount(); ++d) {
        const int v = _required[static_cast<size_t>(d)];
        if (v < 0 || v >= DIAL_STEPS)
            problems.push_back("dial " + std::to_string(d) + ": value " + std::to_string(v) + " is not one of 0..11");
    }
    std::set<int> grouped;
    for (const std::vector<int>& group : _anyOrder)
        for (int d : group) {
            if (d < 0 || d >= dialCount())
                problems.push_back("any-order group: dial " + std::to_string(d) + " does not exist");
            else if (!grouped.insert(d).second)
                problems.push_back("any-order group: dial " + std::to_string(d) + " is grouped twice");
        }
    return problems;
}

DialPanelModel::State DialPanelModel::Apply(const State& state, const Move& move) const {
    State next = state;
    if (move.dial >= 0 && move.dial < dialCount() && move.value >= 0 && move.value < DIAL_STEPS)
        next[static_cast<size_t>(move.dial)] = move.value;
    return next;
}

// Each group is compared as sorted lists, so repeated values count: with required {5, 7, 10} and
// group {1, 2}, the state {5, 10, 7} passes but {5, 7, 7} fails. The state needs a value for every
// dial.
bool DialPanelModel::IsSolved(const State& state) const {
    std::vector<bool> grouped(_required.size(), false);
    for (const std::vector<int>& group : _anyOrder) {
        std::vector<int> shown, wanted;
        for (int d : group) {
            // Skipped so that a group naming a nonexistent dial cannot index outside the lists.
            if (d < 0 || d >= dialCount()) continue;
            grouped[static_cast<size_t>(d)] = true;
            shown.push_back(state[static_cast<size_t>(d)]);
            wanted.push_back(_required[static_cast<size_t>(d)]);
        }
        std::sort(shown.begin(), shown.end());
        std::sort(wanted.begin(), wanted.end());
        if (shown != wanted) return false;
    }
    // Dials in no group must match their own value exactly.
    for (int d = 0; d < dialCount(); ++d)
        if (!grouped[static_cast<size_t>(d)] && state[static_cast<size_t>(d)] != _required[static_cast<size_t>(d)]) return false;
    return true;
}

std::vector<DialPanelModel::Move> DialPanelModel::Moves(const State& state) const {
    std::vector<Move> moves;
    for (int d = 0; d < dialCount(); ++d)
        for (int v = 0; v < DIAL_STEPS; ++v)
            if (v != state[static_cast<size_t>(d)]) moves.push_back({d, v});
    return moves;
}

std::string DialPanelModel::ToString(const State& state) const {
    std::string text;
    for (size_t d = 0; d < state.size(); ++d) text += (d ? " " : "") + std::to_string(state[d]);
    return text;
}

std::string DialPanelModel::ToString(const Move& move) const {
    return "dial " + std::to_string(move.dial) + " to " + std::to_string(move.value);
}

// The inner braces hold dial indices, not values: dials 1 and 2 may trade their 7 and 10, while
// dial 0 is fixed to the first value.
DialPanelModel ZodiacPanel(int firstValue) { return DialPanelModel({firstValue, 7, 10}, {{1, 2}}); }
DialPanelModel PickPanel() { return DialPanelModel({3, 7}, {{0, 1}}); }

std::vector<std::string> DialCode::Problems() const {
    std::vector<std::string> problems;
    if (_password.empty()) problems.push_back("the code is empty");
    for (size_t k = 0; k < _password.size(); ++k)
        if (_password[k] < 0 || _password[k] >= DIAL_STEPS)
            problems.push_back("code position " + std::to_string(k) + ": " + std::to_string(_password[k]) +
                               " is not one of 0..11");
    return problems;
}

DialCode::Result DialCode::Enter(int value) {
    // After completion the index equals the code's length, so this test also keeps the lookup
    // below within bounds.
    if (_completed || _password.empty()) return Result::Ignored;
    if (value != _password[static_cast<size_t>(_index)]) {
        // The wrong value is not tried again as a first entry: with code {3, 7}, entering 3, 3 is
        // rejected and 3 must be entered once more before 7.
        _index = 0;
        _lit.clear();
        return Result::Rejected;
    }
    _lit.push_back(value);
    // The index moves on before the comparison, so the last right entry falls through to
    // completion.
    if (++_index < static_cast<int>(_password.size())) return Result::Accepted;
    _completed = true;
    return Result::Completed;
}

}  // namespace Game::Puzzles
