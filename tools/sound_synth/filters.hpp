// Small IIR filters: the usual second-order sections (lowpass, highpass, bandpass) and a one-pole
// smoother. Coefficients may be recomputed while running for filter sweeps.
#pragma once

namespace sound_synth {

enum class FilterType { Lowpass, Highpass, Bandpass };

class Biquad {
public:
    Biquad() = default;
    Biquad(FilterType type, double cutoffHz, double q, double sampleRate) { Set(type, cutoffHz, q, sampleRate); }

    // Keeps the filter's memory, so a sweep stays continuous.
    void Set(FilterType type, double cutoffHz, double q, double sampleRate);
    double Process(double x) {
        double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }
    void Clear() { _x1 = _x2 = _y1 = _y2 = 0; }

private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// y += a (x - y): a gentle lowpass, also used for parameter smoothing.
class OnePole {
public:
    OnePole() = default;
    OnePole(double cutoffHz, double sampleRate) { Set(cutoffHz, sampleRate); }
    void Set(double cutoffHz, double sampleRate);
    double Process(double x) { return _y += _a * (x - _y); }
    double value() const { return _y; }
    void Reset(double value) { _y = value; }

private:
    double _a = 1;
    double _y = 0;
};

}  // namespace sound_synth
