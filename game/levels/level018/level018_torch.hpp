// Room 18: the torch on its wall bracket, turned clockwise about its pivot. Let go at -45 degrees
// or further (from its upright rest, GetNormalizedAngle) it trips the catch: "Snap", the shield
// hung in front of the lock (`shield`) drops to local y 2 in 1 s (expo in), the torch swings on to
// 180 degrees in 0.5 s, stops taking turns and solves its hint. Let go before that it creaks back
// upright in 1 s and can be turned again.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/toolkit/rotate_behaviour.hpp"

namespace Game::Levels::Level018 {

class Level018Torch : public Behaviours::RotateBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float TRIP_ANGLE = -45.0f;
    static constexpr float SHIELD_Y = 2.0f;
    static constexpr float SHIELD_TIME = 1.0f;
    static constexpr float TRIPPED_ANGLE = 180.0f;
    static constexpr float TRIPPED_TIME = 0.5f;
    static constexpr float RETURN_TIME = 1.0f;

    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<engine::Transform> shield;

    // Whether a torch let go at `normalizedAngle` (degrees from upright) trips the catch.
    static bool Trips(float normalizedAngle) { return normalizedAngle <= TRIP_ANGLE; }
    bool tripped() const { return _tripped; }

protected:
    void OnPointerDownEvent() override;
    void OnPointerUpEvent() override;

private:
    bool _tripped = false;
};

}  // namespace Game::Levels::Level018
