// Room 35: the rack of balls. After every snap it compares each ball's position with its
// `requiredPosition` (the switch model's rule); all equal, the balls are locked and the door opens.
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/levels/level035/level035_switch_model.hpp"

namespace Game::Levels::Level035 {

class Level035Ball;

class Level035Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<engine::Weak<Level035Ball>> balls;

    void CheckBalls();
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    Level035SwitchModel Model() const;
    std::vector<float> Positions() const;
    bool completed() const { return _completed; }

private:
    bool _completed = false;
};

}  // namespace Game::Levels::Level035
