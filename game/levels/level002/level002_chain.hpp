// Room 2: the bell-pull chain beside the door, pulled straight down. Released anywhere it springs
// back to the top of its range (verticalLimits.y) in 0.4 s; released at the bottom (within
// deltaPosition of verticalLimits.x) it also plays "Unlock", marks its hint solved, puts the
// tutorial step away, stops taking drags, and one second later the door opens. Before the first
// frame it shows the tutorial state "Level002Drag" unless `showTutorial` is off.
#pragma once

#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/level_tutorial_step.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level002 {

class Level002Chain : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float RETURN_TIME = 0.4f;
    static constexpr float DOOR_DELAY = 1.0f;
    static constexpr const char* TUTORIAL_STATE = "Level002Drag";

    engine::Weak<Hints::HintAdapter> _hint;
    bool showTutorial = true;

    void Start() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    // Pulled to the bottom and let go: the door is on its way.
    bool pulled() const { return _pulled; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    void StopMoving();
    LevelTutorialStep _drag{TUTORIAL_STATE};
    bool _pulled = false;
};

}  // namespace Game::Levels::Level002
