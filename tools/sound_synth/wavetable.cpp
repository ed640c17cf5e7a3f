/*
 * Builds one cycle of a waveform by summing sine harmonics, then scales it to a peak of 1. Callers
 * pick a harmonic count with HarmonicsFor and pass it to Get, which builds each wave and count
 * pair once and shares it from a mutex-guarded cache. Both constructors must end in Normalise,
 * which also fills the extra sample that interpolation reads.
 */
#include "tools/sound_synth/wavetable.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <utility>

namespace sound_synth {

bool ParseWave(std::string_view name, Wave& wave) {
    if (name == "sine") wave = Wave::Sine;
    else if (name == "triangle") wave = Wave::Triangle;
    else if (name == "square") wave = Wave::Square;
    else if (name == "saw") wave = Wave::Saw;
    else return false;
    return true;
}

WaveTable::WaveTable(Wave wave, int harmonics) {
    harmonics = std::max(1, harmonics);
    for (int n = 1; n <= harmonics; ++n) {
        double amp = 0;
        switch (wave) {
        case Wave::Sine: amp = n == 1 ? 1.0 : 0.0; break;
        // Odd harmonics only, with alternating sign: n = 1 is positive, 3 negative, 5 positive.
        case Wave::Triangle: amp = n % 2 ? 8.0 / (std::numbers::pi * std::numbers::pi * n * n) * ((n / 2) % 2 ? -1 : 1) : 0; break;
        case Wave::Square: amp = n % 2 ? 4.0 / (std::numbers::pi * n) : 0; break;
        case Wave::Saw: amp = 2.0 / (std::numbers::pi * n) * (n % 2 ? 1 : -1); break;
        }
        if (amp == 0) continue;
        // A raised-cosine taper on the top harmonics avoids ringing at the edges.
        double taper = harmonics > 4 ? 0.5 + 0.5 * std::cos(std::numbers::pi * (n - 1) / harmonics) : 1.0;
        for (int i = 0; i < SIZE; ++i) {
            _samples[i] += amp * taper * std::sin(2.0 * std::numbers::pi * n * i / SIZE);
        }
    }
    Normalise();
}

WaveTable::WaveTable(const std::vector<double>& harmonicAmplitudes) {
    for (std::size_t h = 0; h < harmonicAmplitudes.size(); ++h) {
        for (int i = 0; i < SIZE; ++i) {
            _samples[i] += harmonicAmplitudes[h] * std::sin(2.0 * std::numbers::pi * static_cast<double>(h + 1) * i / SIZE);
        }
    }
    Normalise();
}

void WaveTable::Normalise() {
    double peak = 0;
    for (int i = 0; i < SIZE; ++i) peak = std::max(peak, std::abs(_samples[i]));
    // An all-zero table stays silent instead of being divided by zero.
    if (peak > 0) {
        for (int i = 0; i < SIZE; ++i) _samples[i] /= peak;
    }
    // Read at i = 2047 also fetches index 2048, so the cycle must wrap here.
    _samples[SIZE] = _samples[0];
}

const WaveTable& WaveTable::Get(Wave wave, int harmonics) {
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::unique_ptr<WaveTable>> cache;
    // Sine ignores the count, so all requests share one entry.
    if (wave == Wave::Sine) harmonics = 1;
    harmonics = std::clamp(harmonics, 1, 64);
    std::lock_guard lock(mutex);
    auto& slot = cache[{static_cast<int>(wave), harmonics}];
    if (!slot) slot = std::make_unique<WaveTable>(wave, harmonics);
    // Entries are never erased, so the reference outlives the lock.
    return *slot;
}

int WaveTable::HarmonicsFor(Wave wave, double maxFrequency, double ceilingHz) {
    if (wave == Wave::Sine) return 1;
    // Truncation rounds down: 9000 / 440 gives 20 harmonics, topping out at 8800 Hz.
    int n = static_cast<int>(ceilingHz / std::max(maxFrequency, 1.0));
    return std::clamp(n, 1, 48);
}

}  // namespace sound_synth
