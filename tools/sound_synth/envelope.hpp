// The amplitude shape of one layer: a smooth attack, an optional exponential decay, an optional
// swell (a single smooth hump, for whooshes), and a smooth release at the layer's end.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {

// 0 -> 0, 1 -> 1 with zero slope at both ends.
inline double SmoothStep01(double u) {
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * u);
}

struct Envelope {
    double attack = 0.002;   // seconds
    double decay = 0;        // exponential time constant in seconds after the attack; 0: none
    double release = 0.01;   // seconds before the end
    double swell = -1;       // 0..1: position of the hump's peak within the layer; negative: none
    double duration = 0;     // seconds

    double Value(double t) const {
        if (t < 0 || t > duration) return 0;
        double v = attack > 0 ? SmoothStep01(t / attack) : 1.0;
        if (decay > 0 && t > attack) v *= std::exp(-(t - attack) / decay);
        if (release > 0) v *= SmoothStep01((duration - t) / release);
        if (swell >= 0) {
            double peak = std::clamp(swell, 0.01, 0.99) * duration;
            v *= t < peak ? SmoothStep01(t / peak) : SmoothStep01((duration - t) / (duration - peak));
        }
        return v;
    }
};

}  // namespace sound_synth
