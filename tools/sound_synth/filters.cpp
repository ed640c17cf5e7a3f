/*
 * Computes filter coefficients from a cutoff and the sample rate. Neither Set touches the stored
 * samples, so RenderNoise can move a cutoff while sound is passing through.
 */
#include "tools/sound_synth/filters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {

void Biquad::Set(FilterType type, double cutoffHz, double q, double sampleRate) {
    // Keeps the cutoff below half the sample rate, where the response would fold back: at 48000 Hz
    // the limit is 21600.
    double f = std::clamp(cutoffHz, 10.0, sampleRate * 0.45);
    double w = 2.0 * std::numbers::pi * f / sampleRate;
    double cosw = std::cos(w);
    double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
    case FilterType::Lowpass:
        b0 = (1 - cosw) / 2;
        b1 = 1 - cosw;
        b2 = (1 - cosw) / 2;
        break;
    case FilterType::Highpass:
        b0 = (1 + cosw) / 2;
        b1 = -(1 + cosw);
        b2 = (1 + cosw) / 2;
        break;
    case FilterType::Bandpass:  // unity gain at the centre
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 here spares Process a division per sample.
    double a0 = 1 + alpha;
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2 * cosw / a0;
    _a2 = (1 - alpha) / a0;
}

void OnePole::Set(double cutoffHz, double sampleRate) {
    _a = 1.0 - std::exp(-2.0 * std::numbers::pi * std::max(cutoffHz, 0.01) / sampleRate);
}

}  // namespace sound_synth
