// Moves its object along a cubic Bezier curve in its parent's space: from srcPosition, pulled
// towards srcTangentPosition and destTangentPosition, to destPosition. Move(duration) starts the
// trip; every frame places the object at the curve point for the time passed (z fixed at -1), and
// the last frame places it exactly at destPosition, after which it stays put.
#pragma once

#include "engine/core/math.hpp"
#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace Game::Behaviours {

class BezierMoveBehaviour : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float Z = -1.0f;

    engine::Vec2 srcPosition{};
    engine::Vec2 destPosition{};
    engine::Vec2 srcTangentPosition{};
    engine::Vec2 destTangentPosition{};

    // Starts the trip from srcPosition, taking `duration` seconds. A duration that is not a
    // positive number is refused with an error and nothing moves.
    void Move(float duration);

    // The curve point at parameter t (0..1).
    engine::Vec2 PointAt(float t) const;

    bool isActive() const { return _isActive; }
    // The curve parameter of the last frame.
    float t() const { return _t; }

    void Awake() override;
    void Update() override;

private:
    engine::Transform* _transform = nullptr;
    float _t = 0;
    float _timer = 0;
    float _duration = 0;
    bool _isActive = false;
};

}  // namespace Game::Behaviours
