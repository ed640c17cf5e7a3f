/*
 * Keeps a search as object numbers that move from _queue to _listed and leave when picked, while
 * _found marks the listed ones whose pick is still due. Start comes first, then each object passes
 * through Find and later Pick. Start and Pick both end in Refill, which tops up the list.
 */
#include "game/hidden_objects/hog_search.hpp"

#include <algorithm>

#include "engine/core/random.hpp"

namespace Game::HOG {

namespace {
bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
}  // namespace

std::vector<int> HOGSearch::Start(int objectCount, engine::Random& random) {
    *this = HOGSearch();
    _started = true;
    // The cap lets the draw loop end: 4 objects offer only 4 distinct numbers, so 4 are wanted,
    // not 6. Zero or a negative count leaves the queue empty.
    const int wanted = std::clamp(objectCount, 0, QUEUE_SIZE);
    // Draw uniformly until enough distinct objects are queued: a random order of a random subset.
    while (static_cast<int>(_queue.size()) < wanted) {
        const int drawn = random.Range(0, objectCount);
        if (std::find(_queue.begin(), _queue.end(), drawn) == _queue.end()) _queue.push_back(drawn);
    }
    return Refill();
}

std::vector<int> HOGSearch::Refill() {
    std::vector<int> added;
    while (static_cast<int>(_listed.size()) < LISTED_MAX && !_queue.empty()) {
        const int next = _queue.front();
        _queue.pop_front();
        _listed.push_back(next);
        added.push_back(next);
    }
    return added;
}

int HOGSearch::Find(int object) {
    if (!IsListed(object) || IsFound(object)) return 0;
    _found.push_back(object);
    // Raised before scoring, so find, find, miss, find gives 100 + 200 + 100 = 400.
    _multiplier = std::min(_multiplier + 1, MAX_MULTIPLIER);
    const int points = _multiplier * OBJECT_SCORE;
    _score += points;
    return points;
}

std::vector<int> HOGSearch::Pick(int object) {
    if (!IsFound(object)) return {};
    // Find accepts only listed objects, so a found number is in both vectors and neither erase
    // receives end().
    _found.erase(std::find(_found.begin(), _found.end(), object));
    _listed.erase(std::find(_listed.begin(), _listed.end(), object));
    ++_picked;
    return Refill();
}

int HOGSearch::Miss(int markerCount) {
    _multiplier = 0;
    if (markerCount <= 0) return -1;
    // The modulo keeps the index valid if markerCount shrinks between calls: a stored 7 with 5
    // markers shows 2 and stores 3.
    const int marker = _markerIndex % markerCount;
    _markerIndex = (marker + 1) % markerCount;
    return marker;
}

int HOGSearch::ChooseHint(engine::Random& random) const {
    std::vector<int> candidates;
    for (int object : _listed)
        if (!IsFound(object)) candidates.push_back(object);
    if (candidates.empty()) return -1;
    return candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

bool HOGSearch::IsListed(int object) const { return Contains(_listed, object); }
bool HOGSearch::IsFound(int object) const { return Contains(_found, object); }

}  // namespace Game::HOG
