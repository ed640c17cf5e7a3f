// A shake: the transform jumps between random offsets around where it was, and comes to rest
// exactly where it started. Directions come from the world's seeded random generator when the
// shake starts, so a seeded run shakes the same way every time.
#pragma once

#include <vector>

#include "engine/tween/transform_channel.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

class ShakeTween final : public Tween {
public:
    // strength: largest offset per axis (degrees for rotation). vibrato: swings over the duration
    // (at least 1). randomness 0..180 degrees: how far each swing may turn away from straight back
    // across the start. fadeOut: the swings shrink towards the end.
    //
    // Position and scale wander in the x/y plane (z follows x); rotation swings each axis back and
    // forth on its own, which is what a 2D z rotation needs.
    ShakeTween(TweenManager& manager, Transform& transform, TransformChannel channel, Vec3 strength, float duration,
               int vibrato, float randomness, bool fadeOut);

    // Offset from the start at eased progress `t` (0..1); exactly zero at 0 and 1. Valid once started.
    Vec3 OffsetAt(float t) const;

protected:
    void OnFirstStart() override;
    void Render(std::int64_t loop, float fraction) override;

private:
    Transform* _transform;
    TransformChannel _channel;
    Vec3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    Vec3 _start{};
    std::vector<Vec3> _points;  // offsets at equal steps of progress: 0, swings..., 0
};

}  // namespace engine
