// Room 54: one of the lock's two twelve-step picks (RotateBehaviour). A press stops its snap; let
// go, it turns in SNAP_SECONDS to the nearest of its twelve positions and, once there, asks its
// `controller` to test the lock. Turning it onto a position without letting go tests nothing.
// `requiredValue` is kept for the template's sake; the lock takes 3 and 7 in either order.
#pragma once

#include "engine/scene/object.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels::Level054 {

class Level054Controller;

class Level054Pick : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SNAP_SECONDS = 0.3f;

    int requiredValue = 0;
    engine::Weak<Level054Controller> controller;

    int GetValue() const;
    bool Valid() const { return GetValue() == requiredValue; }
    bool snapping() const { return _snapping; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    bool _snapping = false;
};

}  // namespace Game::Levels::Level054
