/*
 * Tracks progress through the sequence with one index, _count, and a lit flag for each button.
 * Pressed compares the button with the step at _count and advances, starts over or finishes.
 */
#include "game/levels/level022/level022_sequence_model.hpp"

#include <algorithm>

namespace Game::Levels::Level022 {

// A negative count becomes 0. _lit takes its size from _buttons, so _buttons must stay declared
// before it.
Level022SequenceModel::Level022SequenceModel(int buttonCount, std::vector<int> sequence)
    : _buttons(std::max(0, buttonCount)), _sequence(std::move(sequence)), _lit(static_cast<size_t>(_buttons), false) {}

std::vector<std::string> Level022SequenceModel::Problems() const {
    std::vector<std::string> problems;
    if (_sequence.empty()) problems.push_back("the sequence is empty");
    std::vector<bool> seen(static_cast<size_t>(_buttons), false);
    for (size_t i = 0; i < _sequence.size(); ++i) {
        const int b = _sequence[i];
        if (b < 0 || b >= _buttons) {
            problems.push_back("step " + std::to_string(i) + " names button " + std::to_string(b) + " of " +
                               std::to_string(_buttons));
            // Skips the lookup below, as `seen` has no slot for such a button.
            continue;
        }
        if (seen[static_cast<size_t>(b)])
            problems.push_back("step " + std::to_string(i) + " asks for button " + std::to_string(b) + " again");
        seen[static_cast<size_t>(b)] = true;
    }
    return problems;
}

bool Level022SequenceModel::lit(int button) const {
    return button >= 0 && button < _buttons && _lit[static_cast<size_t>(button)];
}

Level022SequenceModel::Press Level022SequenceModel::Pressed(int button) {
    // The empty check guards the read below; until completion _count stays under the sequence's
    // length.
    if (_completed || button < 0 || button >= _buttons || lit(button) || _sequence.empty()) return Press::Ignored;
    // With the sequence 2, 0, 1, pressing 2 and then 1 is wrong and puts 2 out, so 2 must be
    // pressed again before 0.
    if (_sequence[static_cast<size_t>(_count)] != button) {
        _count = 0;
        std::fill(_lit.begin(), _lit.end(), false);
        return Press::Wrong;
    }
    _lit[static_cast<size_t>(button)] = true;
    if (++_count < static_cast<int>(_sequence.size())) return Press::Right;
    _completed = true;
    return Press::Completed;
}

}  // namespace Game::Levels::Level022
