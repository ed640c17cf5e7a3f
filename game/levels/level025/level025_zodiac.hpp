// Room 25: one of the panel's twelve-step dials (TwelveStepDialBehaviour). Once a snap has arrived it
// asks its `controller` (if any) to test the panel.
#pragma once

#include "engine/scene/object.hpp"
#include "game/levels/common/twelve_step_dial_behaviour.hpp"

namespace Game::Levels::Level025 {

class Level025Controller;

class Level025Zodiac : public TwelveStepDialBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    engine::Weak<Level025Controller> controller;

protected:
    void OnSnapped() override;
};

}  // namespace Game::Levels::Level025
