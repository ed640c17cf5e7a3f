#include "game/hidden_objects/hog_stars.hpp"

#include <algorithm>
#include <cstdint>

namespace Game::HOG::Stars {

namespace {

struct Walk {
    int star = -1;          // the segment the score ends in; -1 when it passes the whole table
    std::int64_t left = 0;  // points of that segment still missing
};

// Walks the segments; the score ends in the first one that it does not fill completely.
Walk Locate(int score, std::span<const int> table) {
    std::int64_t rest = score;
    for (size_t k = 0; k < table.size(); ++k) {
        rest -= table[k];
        if (rest < 0) return {static_cast<int>(k), -rest};
    }
    return {};
}

}  // namespace

int Count(int score, std::span<const int> table) {
    const Walk walk = Locate(score, table);
    return walk.star < 0 ? static_cast<int>(table.size()) : walk.star;
}

int SegmentScore(int score, std::span<const int> table) {
    const Walk walk = Locate(score, table);
    return walk.star < 0 ? 0 : table[static_cast<size_t>(walk.star)];
}

int RemainScore(int score, std::span<const int> table) {
    const Walk walk = Locate(score, table);
    return walk.star < 0 ? 0 : static_cast<int>(walk.left);
}

float Fill(int score, std::span<const int> table) {
    if (table.empty()) return 1.0f;
    const float share = 1.0f / static_cast<float>(table.size());
    const Walk walk = Locate(score, table);
    if (walk.star < 0) return 1.0f;
    const std::int64_t segment = table[static_cast<size_t>(walk.star)];
    if (segment <= 0) return std::clamp(static_cast<float>(walk.star + 1) * share, 0.0f, 1.0f);
    const float inSegment = static_cast<float>(segment - walk.left) / static_cast<float>(segment);
    return std::clamp((static_cast<float>(walk.star) + inSegment) * share, 0.0f, 1.0f);
}

}  // namespace Game::HOG::Stars
