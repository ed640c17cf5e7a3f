// The rule of room 12's offerings, apart from input and tweens: each item names at most one item
// that must be placed before it (its requirement, -1 for none). Items are numbered in the order the
// room lists them.
//   CanPlace / Place  an item goes on the altar only once its requirement is there; placing it
//                     twice, or one that is not allowed yet, changes nothing and says false
//   PlacingOrder      an order that places every item, or none when the links make that
//                     impossible (a link to a missing item, an item that needs itself, a ring)
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace Game::Levels::Level012 {

class Level012PlacingModel {
public:
    static constexpr int NONE = -1;

    explicit Level012PlacingModel(std::vector<int> requirements);

    bool CanPlace(std::size_t item) const;
    bool Place(std::size_t item);
    bool IsPlaced(std::size_t item) const { return item < _placed.size() && _placed[item]; }
    bool AllPlaced() const;

    static std::optional<std::vector<std::size_t>> PlacingOrder(const std::vector<int>& requirements);

private:
    std::vector<int> _requirements;
    std::vector<bool> _placed;
};

}  // namespace Game::Levels::Level012
