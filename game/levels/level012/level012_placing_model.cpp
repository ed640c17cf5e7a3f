/*
 * Keeps one placed flag per item and lets an item through once the flag of its requirement is set.
 * Place leaves all checking to CanPlace, and PlacingOrder plays a fresh model through repeated
 * passes. Flags are set but not cleared, so those passes must come to an end.
 */
#include "game/levels/level012/level012_placing_model.hpp"

#include <algorithm>
#include <utility>

namespace Game::Levels::Level012 {

Level012PlacingModel::Level012PlacingModel(std::vector<int> requirements)
    : _requirements(std::move(requirements)), _placed(_requirements.size(), false) {}

bool Level012PlacingModel::CanPlace(std::size_t item) const {
    if (item >= _placed.size() || _placed[item]) return false;
    const int needed = _requirements[item];
    if (needed == NONE) return true;
    // The sign is tested before the cast, which would turn a negative link into a huge index.
    return needed >= 0 && static_cast<std::size_t>(needed) < _placed.size() && _placed[static_cast<std::size_t>(needed)];
}

bool Level012PlacingModel::Place(std::size_t item) {
    if (!CanPlace(item)) return false;
    _placed[item] = true;
    return true;
}

bool Level012PlacingModel::AllPlaced() const {
    return std::all_of(_placed.begin(), _placed.end(), [](bool placed) { return placed; });
}

std::optional<std::vector<std::size_t>> Level012PlacingModel::PlacingOrder(const std::vector<int>& requirements) {
    Level012PlacingModel model(requirements);
    std::vector<std::size_t> order;
    // Each pass places whatever has become allowed; a pass that places nothing ends it.
    for (bool progress = true; progress;) {
        progress = false;
        // With requirements {1, -1, 0} the first pass places item 1, the second places 0 and then
        // 2, and the third places nothing, giving the order 1, 0, 2.
        for (std::size_t item = 0; item < requirements.size(); ++item)
            if (model.Place(item)) {
                order.push_back(item);
                progress = true;
            }
    }
    if (!model.AllPlaced()) return std::nullopt;
    return order;
}

}  // namespace Game::Levels::Level012
