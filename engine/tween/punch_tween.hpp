// A punch: the transform springs out by `punch` and swings back and forth around where it was,
// fading, and comes to rest exactly where it started.
#pragma once

#include "engine/tween/transform_channel.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class PunchTween final : public Tween {
public:
    // vibrato: full swings over the duration (at least 1). elasticity 0..1: how far it swings past
    // the start on the way back (0: never past it, 1: as far as it went out).
    PunchTween(TweenManager& manager, Transform& transform, TransformChannel channel, Vec3 punch, float duration,
               int vibrato, float elasticity);

    // Offset from the start at eased progress `t` (0..1); exactly zero at 1.
    Vec3 OffsetAt(float t) const;

protected:
    void OnFirstStart() override;
    void Render(std::int64_t loop, float fraction) override;

private:
    Transform* _transform;
    TransformChannel _channel;
    Vec3 _punch;
    int _vibrato;
    float _elasticity;
    Vec3 _start{};
};

}  // namespace engine
