/*
 * Compares two symbol lists regardless of order, and searches for a choice of symbols per button
 * that passes the same comparison.
 */
#include "game/levels/level019/level019_multiset_model.hpp"

#include <algorithm>

namespace Game::Levels::Level019 {

bool Level019MultisetModel::Matches(std::vector<std::string> shown, std::vector<std::string> required) {
    if (shown.size() != required.size()) return false;
    // Sorting makes order irrelevant but keeps repeats: b, a, a equals a, b, a, yet not a, b, b.
    // The parameters are copies, so the caller's lists keep their order.
    std::sort(shown.begin(), shown.end());
    std::sort(required.begin(), required.end());
    return shown == required;
}

std::optional<std::vector<int>> Level019MultisetModel::Solve(const std::vector<std::vector<std::string>>& states,
                                                             const std::vector<std::string>& required) {
    // A button without symbols can show nothing, and the search below would read past its list.
    for (const auto& symbols : states)
        if (symbols.empty()) return std::nullopt;
    std::vector<int> choice(states.size(), 0);
    while (true) {
        std::vector<std::string> shown;
        for (size_t i = 0; i < states.size(); ++i) shown.push_back(states[i][static_cast<size_t>(choice[i])]);
        if (Matches(shown, required)) return choice;
        // The next combination, like counting with one digit per button.
        size_t i = 0;
        // The first button changes fastest: with 2 and 3 symbols the choices run 0,0 then 1,0 then
        // 0,1.
        for (; i < states.size(); ++i) {
            if (++choice[i] < static_cast<int>(states[i].size())) break;
            choice[i] = 0;
        }
        // Every digit has wrapped back to 0, so all combinations have been tried.
        if (i == states.size()) return std::nullopt;
    }
}

}  // namespace Game::Levels::Level019
