// Room 10: the lock that the two pull rings work together. Whenever a ring reports that it is at
// the bottom, the controller looks at every ring of `rings`; when all are at the bottom at once it
// disables them, plays "Unlock", and one second later the door opens.
#pragma once

#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/reflect/component_name.hpp"

namespace Game::Levels::Level010 {

class Level010Ring;

class Level010Controller : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DOOR_DELAY = 1.0f;

    std::vector<engine::Weak<Level010Ring>> rings;

    void OnRingPulled();

    bool unlocked() const { return _unlocked; }

private:
    engine::Routine OpenDoorLater();
    bool _unlocked = false;
};

}  // namespace Game::Levels::Level010
