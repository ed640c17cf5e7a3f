// Room 39: the torn picture hung over the door. Each piece that snaps into place tells it; once
// every piece of `parts` is placed (tested once), SLIDE_DELAY s later it plays "Wind" and slides
// to local x AWAY_X in SLIDE_TIME s (expo in), uncovering the door, which then opens.
#pragma once

#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level039 {

class Level039PicturePart;

class Level039Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SLIDE_DELAY = 1.0f;
    static constexpr float AWAY_X = -10.0f;
    static constexpr float SLIDE_TIME = 1.0f;

    std::vector<engine::Weak<Level039PicturePart>> parts;

    void CheckPicture();
    bool completed() const { return _completed; }

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    engine::Routine SlideAway();
    bool _completed = false;
};

}  // namespace Game::Levels::Level039
