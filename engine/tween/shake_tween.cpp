/*
 * Works out a list of offsets once, when the shake first starts, and then interpolates along it.
 * OnFirstStart has to run before Render because it records the start value and fills the points.
 * Render adds each offset to that fixed start, so errors do not build up between steps, and later
 * loops replay the same points.
 */
#include "engine/tween/shake_tween.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

ShakeTween::ShakeTween(TweenManager& manager, Transform& transform, TransformChannel channel, Vec3 strength,
                       float duration, int vibrato, float randomness, bool fadeOut)
    : Tween(manager, &transform, duration, "shake"), _transform(&transform), _channel(channel), _strength(strength),
      _vibrato(vibrato), _randomness(randomness), _fadeOut(fadeOut) {
    // Replaces the manager's default easing, so that the swings are spread evenly over the
    // duration.
    SetEasing(Easing::Linear);
    if (_vibrato < 1) {
        Log::Error("Shake: vibrato must be 1 or more; got " + std::to_string(vibrato) + ", using 1");
        _vibrato = 1;
    }
    // The negated test also catches NaN, which then becomes 0 because it is not above 180.
    if (!(_randomness >= 0 && _randomness <= 180)) {
        Log::Error("Shake: randomness must be between 0 and 180 degrees; got " + std::to_string(randomness) +
                   ", using " + (_randomness > 180 ? "180" : "0"));
        _randomness = _randomness > 180 ? 180.0f : 0.0f;
    }
    _points.reserve(static_cast<size_t>(_vibrato) + 2);
}

void ShakeTween::OnFirstStart() {
    _start = ReadChannel(*_transform, _channel);
    Random& random = manager().world().random();
    _points.clear();
    _points.push_back({});
    const float r = _randomness;
    float angle = random.Range(0.0f, 360.0f);
    for (int k = 1; k <= _vibrato; ++k) {
        // With 4 swings the factors are 1, 0.75, 0.5 and 0.25; the closing zero point brings the
        // shake to rest.
        const float fade = _fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(_vibrato) : 1.0f;
        Vec3 offset;
        if (_channel == TransformChannel::Rotation) {
            // Each axis swings to the other side of the start every time, off by up to `r` degrees.
            const float flip = (k % 2) ? 0.0f : 180.0f;
            const float ax = (flip + random.Range(-r, r)) * DEG2RAD;
            const float ay = (flip + random.Range(-r, r)) * DEG2RAD;
            const float az = (flip + random.Range(-r, r)) * DEG2RAD;
            // The cosine gives a signed share of the strength: with r = 0 the swings alternate
            // between +strength and -strength, with r = 60 each reaches at least half of it.
            offset = {_strength.x * std::cos(ax), _strength.y * std::cos(ay), _strength.z * std::cos(az)};
        } else {
            // The angle carries over from swing to swing: r = 0 keeps them on one line, r = 90
            // turns each by 90 to 270 degrees.
            if (k > 1) angle += 180.0f + random.Range(-r, r);
            const float a = angle * DEG2RAD;
            offset = {_strength.x * std::cos(a), _strength.y * std::sin(a), _strength.z * std::cos(a)};
        }
        _points.push_back(offset * fade);
    }
    _points.push_back({});
}

Vec3 ShakeTween::OffsetAt(float t) const {
    if (t <= 0 || t >= 1 || _points.size() < 2) return {};
    // 10 swings make 12 points and 11 segments, so t = 0.5 gives at = 5.5, halfway between points
    // 5 and 6.
    const float segments = static_cast<float>(_points.size() - 1);
    const float at = t * segments;
    const auto i = static_cast<size_t>(at);
    if (i + 1 >= _points.size()) return {};
    return Vec3::Lerp(_points[i], _points[i + 1], at - static_cast<float>(i));
}

void ShakeTween::Render(std::int64_t loop, float fraction) {
    WriteChannel(*_transform, _channel, _start + OffsetAt(EasedFraction(loop, fraction)));
}

}  // namespace engine
