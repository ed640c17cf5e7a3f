// Seeded random numbers and coloured noise. Our own generator so that every platform and standard
// library produces the same clips from the same recipes.
#pragma once

#include <cstdint>
#include <string_view>

namespace sound_synth {

// SplitMix64: tiny, fast and fully specified.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Uniform in [-1, 1).
    double Signed() { return Uniform() * 2.0 - 1.0; }
    double Range(double min, double max) { return min + (max - min) * Uniform(); }

private:
    std::uint64_t _state;
};

// FNV-1a, used to derive a clip's seed from its name.
inline std::uint64_t HashName(std::string_view text) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

enum class NoiseColor { White, Pink, Brown };

// White, pink (Paul Kellet's filter) or brown (leaky integrated) noise, roughly within -1..1.
class NoiseSource {
public:
    NoiseSource(NoiseColor color, std::uint64_t seed) : _color(color), _rng(seed) {}

    double Next() {
        double white = _rng.Signed();
        switch (_color) {
        case NoiseColor::White: return white;
        case NoiseColor::Pink: {
            _b0 = 0.99886 * _b0 + white * 0.0555179;
            _b1 = 0.99332 * _b1 + white * 0.0750759;
            _b2 = 0.96900 * _b2 + white * 0.1538520;
            _b3 = 0.86650 * _b3 + white * 0.3104856;
            _b4 = 0.55000 * _b4 + white * 0.5329522;
            _b5 = -0.7616 * _b5 - white * 0.0168980;
            double pink = _b0 + _b1 + _b2 + _b3 + _b4 + _b5 + _b6 + white * 0.5362;
            _b6 = white * 0.115926;
            return pink * 0.11;
        }
        case NoiseColor::Brown:
            _b0 = 0.995 * _b0 + white * 0.0996;
            return _b0 * 1.4;
        }
        return white;
    }

private:
    NoiseColor _color;
    Rng _rng;
    double _b0 = 0, _b1 = 0, _b2 = 0, _b3 = 0, _b4 = 0, _b5 = 0, _b6 = 0;
};

}  // namespace sound_synth
