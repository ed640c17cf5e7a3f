/*
 * Computes eased progress from closed-form curves. Ease clamps the time fraction and picks a
 * formula by enum value, working short ones out in place and passing powers, bounces and elastic
 * waves to the file-local helpers. In-out curves are two halves that meet at 0.5. Nothing here
 * keeps state, so a result depends on the arguments alone. EasingName is a separate table lookup
 * indexed by the same enum.
 */
#include "engine/tween/easing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

namespace {

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float PowIn(float t, int n) { return Pow(t, n); }
float PowOut(float t, int n) { return 1 - Pow(1 - t, n); }
// The factor 2^(n-1) makes the first half reach exactly 0.5 at t = 0.5, where the mirrored second
// half takes over. For n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 - 0.25 / 2 =
// 0.875.
float PowInOut(float t, int n) {
    return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) * 0.5f;
}

// Four parabolas of the same steepness. As k equals d * d, the first reaches 1 at t = 1 / d; each
// later one is centred on its interval and raised so that it is 1 at both edges. The second, for
// example, dips to 0.75 at 1.5 / d and has k * (0.5 / d)^2 = 0.25 to climb back. Changing one
// constant alone opens a jump between pieces.
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Phase offset of the elastic wave so that it passes through the end value at t = 1.
float ElasticPhase(float amplitude, float period) {
    // asin needs an argument of at most 1, which is why the callers raise the amplitude to at
    // least 1 first. At amplitude 1 both branches give a quarter period.
    return amplitude <= 1 ? period / 4 : period / (2 * PI) * std::asin(1 / amplitude);
}

float ElasticIn(float t, float amplitude, float period) {
    // The decaying factor is still 2^-10 at this end, about 0.001, so the ends are returned
    // outright to be exact.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float a = std::max(amplitude, 1.0f);
    float s = ElasticPhase(a, period);
    return -(a * std::exp2(10 * (t - 1)) * std::sin((t - 1 - s) * 2 * PI / period));
}

float ElasticOut(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float a = std::max(amplitude, 1.0f);
    float s = ElasticPhase(a, period);
    return a * std::exp2(-10 * t) * std::sin((t - s) * 2 * PI / period) + 1;
}

float ElasticInOut(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float a = std::max(amplitude, 1.0f);
    float p = period * 1.5f;
    float s = ElasticPhase(a, p);
    // u runs from -1 to 1 and the swing is strongest in the middle. At u = 0 the wave is -1 / a,
    // so both halves give 0.5 and join without a step.
    float u = 2 * t - 1;
    float wave = std::sin((u - s) * 2 * PI / p);
    if (u < 0) return -0.5f * a * std::exp2(10 * u) * wave;
    return 0.5f * a * std::exp2(-10 * u) * wave + 1;
}

}  // namespace

float Ease(Easing easing, float t, const EasingShape& shape) {
    t = Clamp01(t);
    const float s = shape.overshoot;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::SineIn: return 1 - std::cos(t * PI / 2);
        case Easing::SineOut: return std::sin(t * PI / 2);
        case Easing::SineInOut: return -(std::cos(PI * t) - 1) / 2;
        case Easing::QuadIn: return PowIn(t, 2);
        case Easing::QuadOut: return PowOut(t, 2);
        case Easing::QuadInOut: return PowInOut(t, 2);
        case Easing::CubicIn: return PowIn(t, 3);
        case Easing::CubicOut: return PowOut(t, 3);
        case Easing::CubicInOut: return PowInOut(t, 3);
        case Easing::QuartIn: return PowIn(t, 4);
        case Easing::QuartOut: return PowOut(t, 4);
        case Easing::QuartInOut: return PowInOut(t, 4);
        case Easing::QuintIn: return PowIn(t, 5);
        case Easing::QuintOut: return PowOut(t, 5);
        case Easing::QuintInOut: return PowInOut(t, 5);
        // 2^-10 is not zero, so the start is pinned; ExpoOut pins its end for the same reason.
        case Easing::ExpoIn: return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Easing::ExpoOut: return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Easing::ExpoInOut:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        // The max keeps the argument of sqrt from going below zero, which would yield NaN.
        case Easing::CircIn: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Easing::CircOut: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Easing::CircInOut:
            return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                            : (std::sqrt(std::max(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1) / 2;
        // Negative while t is below s / (s + 1), about 0.63 at the default overshoot; t = 0.5
        // gives 0.338 - 0.425 = -0.088.
        case Easing::BackIn: return (s + 1) * t * t * t - s * t * t;
        case Easing::BackOut: {
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Easing::BackInOut: {
            float k = s * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((k + 1) * u - k) / 2;
            }
            float u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Easing::ElasticIn: return ElasticIn(t, shape.amplitude, shape.period);
        case Easing::ElasticOut: return ElasticOut(t, shape.amplitude, shape.period);
        case Easing::ElasticInOut: return ElasticInOut(t, shape.amplitude, shape.period);
        case Easing::BounceIn: return 1 - BounceOut(1 - t);
        case Easing::BounceOut: return BounceOut(t);
        // Each half runs a whole bounce at half height. t = 0.25 gives (1 - BounceOut(0.5)) / 2 =
        // (1 - 0.765625) / 2, about 0.117.
        case Easing::BounceInOut: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

const char* EasingName(Easing easing) {
    // Indexed by enum value, so the order must match Easing exactly; a name missing at the end
    // would leave a null entry.
    static constexpr const char* NAMES[EASING_COUNT] = {
        "linear",
        "sineIn", "sineOut", "sineInOut",
        "quadIn", "quadOut", "quadInOut",
        "cubicIn", "cubicOut", "cubicInOut",
        "quartIn", "quartOut", "quartInOut",
        "quintIn", "quintOut", "quintInOut",
        "expoIn", "expoOut", "expoInOut",
        "circIn", "circOut", "circInOut",
        "backIn", "backOut", "backInOut",
        "elasticIn", "elasticOut", "elasticInOut",
        "bounceIn", "bounceOut", "bounceInOut",
    };
    int i = static_cast<int>(easing);
    return i >= 0 && i < EASING_COUNT ? NAMES[i] : nullptr;
}

}  // namespace engine
