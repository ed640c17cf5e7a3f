// The rule of room 19's symbol buttons, without a window. Each button shows one of its own list of
// symbols; the combination opens when the symbols shown, taken together, are the required ones as
// a multiset: any button may show any of them, in any order, each required symbol as many times as
// it is listed. Symbols are compared by name (the room uses sprite paths).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game::Levels::Level019 {

struct Level019MultisetModel {
    static bool Matches(std::vector<std::string> shown, std::vector<std::string> required);

    // For buttons with the given symbol lists, the symbol index per button that matches
    // `required`, or none when no choice does. Tries every combination (rooms have few buttons).
    static std::optional<std::vector<int>> Solve(const std::vector<std::vector<std::string>>& states,
                                                 const std::vector<std::string>& required);
};

}  // namespace Game::Levels::Level019
