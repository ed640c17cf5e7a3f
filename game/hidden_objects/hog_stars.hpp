// The star arithmetic of a location: a score walks through the segments of a scores table (entry k
// is the number of points that fills star k + 1, not a running total). A score that exactly reaches
// the end of a segment has collected that star.
//
// The table is expected to hold HOGManager::TOTAL_STARS positive entries (HOGManager checks it);
// these functions stay defined for any table: a segment of zero or fewer points counts as filled.
#pragma once

#include <span>

namespace Game::HOG::Stars {

// Stars completed by `score` (the whole table when it is reached).
int Count(int score, std::span<const int> table);
// Size of the segment being filled; 0 once every star is collected.
int SegmentScore(int score, std::span<const int> table);
// Points still missing to complete the star being filled; 0 once every star is collected.
int RemainScore(int score, std::span<const int> table);
// How full a bar of all the stars is, 0..1: each star an equal share, the star being filled in
// proportion to the points spent in it.
float Fill(int score, std::span<const int> table);

}  // namespace Game::HOG::Stars
