// Room 4: the plank barring the door, resting on two brackets, slid sideways. Once a drag brings it
// to the right end of its range (within deltaPosition of horizontalLimits.y) it stops taking drags,
// marks its hint solved, puts the tutorial step away and falls: it slides to the end in 0.2 s, tips
// off ("Creak": turns to -10 degrees and moves to FALL_POINT in 0.5 s), drops to the floor
// ("HitWood": local y FLOOR_Y in 0.5 s, quad-in; 0.3 s into the drop it turns level again in 0.1
// s). When the drop ends the `handles` (the brackets) go and the door opens. Before the first frame
// it shows "Level004Notification".
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/common/level_tutorial_step.hpp"
#include "game/toolkit/drag_behaviour.hpp"

namespace Game::Levels::Level004 {

class Level004Plank : public Behaviours::DragBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SLIDE_TIME = 0.2f;
    static constexpr float TIP_ANGLE = -10.0f;
    static constexpr float TIP_TIME = 0.5f;
    static constexpr engine::Vec3 FALL_POINT{2.149f, -0.466f, -0.2f};
    static constexpr float FLOOR_Y = -2.532f;
    static constexpr float DROP_TIME = 0.5f;
    static constexpr float LEVEL_DELAY = 0.3f;
    static constexpr float LEVEL_TIME = 0.1f;
    static constexpr const char* TUTORIAL_STATE = "Level004Notification";

    engine::Weak<Hints::HintAdapter> _hint;
    std::vector<engine::Weak<engine::GameObject>> handles;

    void Start() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    // It reached the right end and is falling (or has fallen).
    bool falling() const { return _falling; }
    // It lies on the floor and the brackets are gone.
    bool fallen() const { return _fallen; }

protected:
    void OnDragEvent() override;

private:
    LevelTutorialStep _slide{TUTORIAL_STATE};
    void Tip(engine::Transform& plank);
    void Drop(engine::Transform& plank);
    void Land();
    bool _falling = false;
    bool _fallen = false;
};

}  // namespace Game::Levels::Level004
