/*
 * Swings a transform channel around its starting value with a fading sine wave. The constructor
 * forces the settings into range, OnFirstStart records the start, and each Render writes start
 * plus offset instead of adding to the current value, so steps do not accumulate error.
 */
#include "engine/tween/punch_tween.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"

namespace engine {

PunchTween::PunchTween(TweenManager& manager, Transform& transform, TransformChannel channel, Vec3 punch,
                       float duration, int vibrato, float elasticity)
    : Tween(manager, &transform, duration, "punch"), _transform(&transform), _channel(channel), _punch(punch),
      _vibrato(vibrato), _elasticity(elasticity) {
    SetEasing(Easing::Linear);
    if (_vibrato < 1) {
        Log::Error("Punch: vibrato must be 1 or more; got " + std::to_string(vibrato) + ", using 1");
        _vibrato = 1;
    }
    // Written as a negated range test so that NaN fails it as well; NaN then becomes 0.
    if (!(_elasticity >= 0 && _elasticity <= 1)) {
        Log::Error("Punch: elasticity must be between 0 and 1; got " + std::to_string(elasticity) + ", using " +
                   (_elasticity > 1 ? "1" : "0"));
        _elasticity = _elasticity > 1 ? 1.0f : 0.0f;
    }
}

Vec3 PunchTween::OffsetAt(float t) const {
    // sin of a whole number of turns is not exactly zero in float, so the ends are cut off here.
    if (t <= 0 || t >= 1) return {};
    float wave = std::sin(2 * PI * static_cast<float>(_vibrato) * t);
    // Only the return side is scaled. With vibrato 1 and elasticity 0.5, t = 0.25 gives 0.75 of
    // the punch and t = 0.75 gives 0.25 * -0.5 = -0.125 of it.
    if (wave < 0) wave *= _elasticity;
    return _punch * ((1 - t) * wave);
}

void PunchTween::OnFirstStart() { _start = ReadChannel(*_transform, _channel); }

void PunchTween::Render(std::int64_t loop, float fraction) {
    WriteChannel(*_transform, _channel, _start + OffsetAt(EasedFraction(loop, fraction)));
}

}  // namespace engine
