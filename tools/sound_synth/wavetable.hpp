// Band-limited single-cycle waveforms, built by adding harmonics, read with linear interpolation.
// The harmonic count is chosen from the highest frequency a voice reaches, so nothing aliases.
#pragma once

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace sound_synth {

enum class Wave { Sine, Triangle, Square, Saw };

// Parses "sine", "triangle", "square", "saw"; returns false for anything else.
bool ParseWave(std::string_view name, Wave& wave);

class WaveTable {
public:
    static constexpr int SIZE = 2048;

    // Shared, immutable tables; safe to call from several threads.
    static const WaveTable& Get(Wave wave, int harmonics);
    // Harmonics that keep a wave below `ceilingHz` when its fundamental reaches `maxFrequency`.
    static int HarmonicsFor(Wave wave, double maxFrequency, double ceilingHz = 9000.0);

    // phase in cycles, any value (wrapped).
    double Read(double phase) const {
        double p = (phase - std::floor(phase)) * SIZE;
        int i = static_cast<int>(p);
        double frac = p - i;
        return _samples[i] + (_samples[i + 1] - _samples[i]) * frac;
    }

    // phase in [0, 1): no wrapping needed (the hot loops keep their phase there).
    double ReadCycle(double phase) const {
        double p = phase * SIZE;
        int i = static_cast<int>(p);
        return _samples[i] + (_samples[i + 1] - _samples[i]) * (p - i);
    }

    WaveTable(Wave wave, int harmonics);
    // A fixed spectrum: amplitudes of harmonics 1, 2, 3, ...; normalised to a peak of 1.
    explicit WaveTable(const std::vector<double>& harmonicAmplitudes);

private:
    void Normalise();

    std::array<double, SIZE + 1> _samples{};
};

}  // namespace sound_synth
