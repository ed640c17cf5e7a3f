// A twelve-step dial a player turns by dragging (RotateBehaviour), numbered round its rim. A press
// stops its snap; let go, it turns in SNAP_SECONDS to the nearest of its twelve positions (30
// degrees apart) and, when it gets there, runs OnSnapped() (a room's dial asks its panel to test
// itself there). Turning it onto a position without letting go tests nothing. The position number
// is its value (GetValue, the shared dial rules of game/puzzles/twelve_step_dial.hpp).
//
// Register a room's dial with t.Base(engine::TypeTag<TwelveStepDialBehaviour>{}): `requiredValue`
// comes with it.
#pragma once

#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels {

class TwelveStepDialBehaviour : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SNAP_SECONDS = 0.3f;

    int requiredValue = 0;

    int GetValue() const;
    bool Valid() const { return GetValue() == requiredValue; }
    bool snapping() const { return _snapping; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;
    // Once a snap has arrived (not when a press cut it short); nothing by default.
    virtual void OnSnapped() {}

private:
    bool _snapping = false;
};

}  // namespace Game::Levels
