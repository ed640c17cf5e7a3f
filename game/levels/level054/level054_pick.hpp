// Room 54: one of the lock's two twelve-step picks (TwelveStepDialBehaviour). Once a snap has
// arrived it asks its `controller` to test the lock. `requiredValue` is kept for the template's
// sake; the lock takes 3 and 7 in either order.
#pragma once

#include "engine/scene/object.hpp"
#include "game/levels/common/twelve_step_dial_behaviour.hpp"

namespace Game::Levels::Level054 {

class Level054Controller;

class Level054Pick : public TwelveStepDialBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Level054Controller> controller;

protected:
    void OnSnapped() override;
};

}  // namespace Game::Levels::Level054
