// Room 27: the word above the door. Once every letter has landed in its slot (checked once), the
// slot letters shrink to SHRINK_SCALE in SHRINK_TIME s (expo in) and DOOR_DELAY s later the door
// opens.
#pragma once

#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level027 {

class Level027Letter;

class Level027Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SHRINK_SCALE = 0.8f;
    static constexpr float SHRINK_TIME = 0.5f;
    static constexpr float DOOR_DELAY = 1.0f;

    std::vector<engine::Weak<Level027Letter>> letters;

    void CheckSlots();
    bool completed() const { return _completed; }

private:
    engine::Routine OpenLater();
    bool _completed = false;
};

}  // namespace Game::Levels::Level027
