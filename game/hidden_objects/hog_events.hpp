// Event records of the hidden-object mode (see game/core/i_event.hpp).
#pragma once

#include "game/core/i_event.hpp"
#include "game/hidden_objects/hog_location_data.hpp"

namespace Game {

// Back to the menu from a location: the pause dialog's menu button on the hidden-object screen,
// and the continue buttons of the completed and failed dialogs. HOGManager tears the location down.
class LeaveHOGLocationEvent : public IEvent {};

// The last queued object of a location has been picked. The points are already added to the
// location and saved; the completed dialog shows `searchScore` counting up on top of `totalScore`.
class HOGLocationCompletedEvent : public IEvent {
public:
    HOG::HOGLocationData::LocationType type = HOG::HOGLocationData::LocationType::Maya;
    int searchScore = 0;  // points of the search game just played
    int totalScore = 0;   // the location's points before this game
};

}  // namespace Game
