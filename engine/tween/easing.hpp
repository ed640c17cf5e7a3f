// Easing curves: how a tween's progress (0..1 in time) maps to progress in value.
#pragma once

namespace engine {

enum class Easing {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

inline constexpr int EASING_COUNT = static_cast<int>(Easing::BounceInOut) + 1;

// Knobs of the curves that have them.
struct EasingShape {
    float overshoot = 1.70158f;  // Back: how far past the ends it swings (about 10% at the default)
    float amplitude = 1.0f;      // Elastic: peak height, at least 1
    float period = 0.3f;         // Elastic: length of one swing as a fraction of the tween (in-out uses 1.5x)
};

// Eased progress for t in 0..1 (t is clamped). Every curve gives 0 at 0 and 1 at 1; Back and
// Elastic leave 0..1 on the way.
float Ease(Easing easing, float t, const EasingShape& shape = {});

// Lower-case name ("quadOut") for logs and data files; nullptr for a value outside the enum.
const char* EasingName(Easing easing);

}  // namespace engine
