// Room 32: the crank that winds the spring. Pressed, it stops a running spring where it is; every
// turning step in its allowed direction adds WIND_RATE x the frame time to the charge (a full spring
// takes two seconds of turning); released, its hint is solved and the spring starts running down.
#pragma once

#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels::Level032 {

class Level032Power;

class Level032Handle : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float WIND_RATE = 0.5f;

    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<Level032Power> powerController;

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

protected:
    void OnPointerDownEvent() override;
    void OnRotateEvent() override;
    void OnPointerUpEvent() override;
};

}  // namespace Game::Levels::Level032
