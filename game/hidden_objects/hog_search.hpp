// The rules of one hidden-object search, as plain state that the controller (and tests) drive.
//
// Objects are numbered 0..count-1 by the controller. Start draws up to QUEUE_SIZE distinct
// objects in random order into the queue and lists the first of them: at most LISTED_MAX are
// sought at a time. A find scores OBJECT_SCORE times the multiplier, which grows by one per find
// up to MAX_MULTIPLIER (100, 200, 300, 400, 500, 500, ...) and drops to 0 on a miss. A found object
// stays listed (its picture fades on screen) until it is picked; picking it frees its place for
// the next queued object. The search is finished once every queued object has been picked; the
// objects never queued are decoys that are never findable.
#pragma once

#include <deque>
#include <vector>

namespace engine {
class Random;
}

namespace Game::HOG {

class HOGSearch {
public:
    static constexpr int OBJECT_SCORE = 100;
    static constexpr int MAX_MULTIPLIER = 5;
    static constexpr int QUEUE_SIZE = 6;
    static constexpr int LISTED_MAX = 3;

    // Draws the queue from `objectCount` objects and lists the first ones. Returns the objects
    // newly listed, in listing order. Starting again begins a new search.
    std::vector<int> Start(int objectCount, engine::Random& random);

    // A listed object that has not been found yet is found: the multiplier grows and the points
    // are added. Returns the points scored, 0 when `object` is not listed or was found already.
    int Find(int object);
    // A found object leaves the list and queued objects take the free places. Returns the objects
    // newly listed (none when `object` was not found and listed).
    std::vector<int> Pick(int object);
    // A miss resets the multiplier. Returns the marker to show, out of `markerCount` used in turn
    // (the eleventh miss of ten markers reuses the first); -1 when there are no markers.
    int Miss(int markerCount);

    // The object a hint points at: one of the listed objects not found yet, at random; -1 if none.
    int ChooseHint(engine::Random& random) const;

    bool started() const { return _started; }
    // Every queued object has been picked (a search over no objects is never finished).
    bool finished() const { return _started && _picked > 0 && _queue.empty() && _listed.empty(); }
    bool IsListed(int object) const;
    bool IsFound(int object) const;

    int score() const { return _score; }
    int multiplier() const { return _multiplier; }
    int markerIndex() const { return _markerIndex; }
    int pickedCount() const { return _picked; }
    // Objects waiting to be listed, next first.
    const std::deque<int>& queue() const { return _queue; }
    // Objects listed now, in listing order.
    const std::vector<int>& listed() const { return _listed; }

private:
    std::vector<int> Refill();

    std::deque<int> _queue;
    std::vector<int> _listed;
    std::vector<int> _found;  // listed objects already found, still fading
    int _score = 0;
    int _multiplier = 0;
    int _markerIndex = 0;
    int _picked = 0;
    bool _started = false;
};

}  // namespace Game::HOG
