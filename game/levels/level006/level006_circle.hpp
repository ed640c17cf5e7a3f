// Room 6: the wheel below the door, turned by the finger either way (RotateBehaviour). Every
// accepted turning step rolls the `ball` on by half of the frame's time (two seconds of turning in
// all). When the ball reaches the end of its track the wheel plays "TurnLever", stops turning,
// marks its hint solved, and one second later the door opens. Before the first frame it shows the
// tutorial step "Level006Rotate", and puts it away once the ball has arrived.
#pragma once

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level006/level006_ball.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels::Level006 {

class Level006Circle : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DOOR_DELAY = 1.0f;
    static constexpr const char* TUTORIAL_STATE = "Level006Rotate";

    engine::Weak<Level006Ball> ball;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;

    bool solved() const { return _solved; }

protected:
    void OnRotateEvent() override;

private:
    engine::Routine OpenDoorLater();
    bool _solved = false;
};

}  // namespace Game::Levels::Level006
