/*
 * Runs a timed trip along a cubic curve. Move validates the duration and resets the timer; Update
 * then places the object for the time gathered so far and adds the frame's delta afterwards, so
 * the first frame shows the start point.
 */
#include "game/toolkit/bezier_move_behaviour.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"

namespace Game::Behaviours {

ROOMLOCK_REGISTER_COMPONENT(BezierMoveBehaviour, [](auto& t) {
    t.Field("srcPosition", &BezierMoveBehaviour::srcPosition);
    t.Field("destPosition", &BezierMoveBehaviour::destPosition);
    t.Field("srcTangentPosition", &BezierMoveBehaviour::srcTangentPosition);
    t.Field("destTangentPosition", &BezierMoveBehaviour::destTangentPosition);
    t.Method("Move", &BezierMoveBehaviour::Move);
});

void BezierMoveBehaviour::Awake() { _transform = &transform(); }

void BezierMoveBehaviour::Move(float duration) {
    // The negated comparison also catches NaN, which a plain `duration <= 0` would let through.
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        engine::Log::Error("BezierMoveBehaviour on " + transform().GetPath() + ": Move needs a positive duration, got " +
                           std::to_string(duration));
        return;
    }
    _duration = duration;
    // Calling Move during a trip restarts it from srcPosition.
    _timer = 0;
    _isActive = true;
}

engine::Vec2 BezierMoveBehaviour::PointAt(float t) const {
    const float u = 1.0f - t;
    // The weights sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 1 only
    // destPosition keeps a weight.
    return srcPosition * (u * u * u) + srcTangentPosition * (3.0f * u * u * t) +
           destTangentPosition * (3.0f * u * t * t) + destPosition * (t * t * t);
}

void BezierMoveBehaviour::Update() {
    if (!_isActive) return;
    // The frame that reaches the end still moves, onto destPosition exactly.
    if (_timer == _duration) _isActive = false;
    _t = 1.0f - (_duration - _timer) / _duration;
    _transform->SetLocalPosition({PointAt(_t), Z});
    // The clamp makes the timer land exactly on _duration, which the equality test above relies
    // on. With duration 1 and frames of 0.4, t runs 0, 0.4, 0.8, 1.
    _timer = std::clamp(_timer + world().time().deltaTime, 0.0f, _duration);
}

}  // namespace Game::Behaviours
