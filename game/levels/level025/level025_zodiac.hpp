// Room 25: one of the panel's twelve-step dials (RotateBehaviour), numbered round its rim. A press
// stops its snap; let go, it turns in 0.3 s to the nearest of its twelve positions (30 degrees
// apart) and, when it gets there, asks its `controller` (if any) to test the panel. The position
// number is its value (GetValue, the shared dial rules).
#pragma once

#include "engine/scene/object.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels::Level025 {

class Level025Controller;

class Level025Zodiac : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SNAP_SECONDS = 0.3f;

    int requiredValue = 0;
    engine::Weak<Level025Controller> controller;

    int GetValue() const;
    bool Valid() const { return GetValue() == requiredValue; }
    bool snapping() const { return _snapping; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    bool _snapping = false;
};

}  // namespace Game::Levels::Level025
