// Seeded random numbers: headless runs pass --seed so a run repeats exactly, and puzzle shuffles are
// built from these draws. Every draw is our own arithmetic on 64-bit integers (the standard
// distributions differ between standard libraries), so one seed gives the same numbers on every
// platform and compiler.
//
// The generator is xoshiro256** (Blackman and Vigna), its state filled from the seed by SplitMix64.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// One SplitMix64 step: advances `state` and returns the next output. Also a good 64-bit mixer.
constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EEDu) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        std::uint64_t mix = seed;
        for (std::uint64_t& word : _state) word = SplitMix64(mix);
    }

    // The next 64 raw bits.
    std::uint64_t Next() {
        const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
        const std::uint64_t t = _state[1] << 17;
        _state[2] ^= _state[0];
        _state[3] ^= _state[1];
        _state[1] ^= _state[2];
        _state[0] ^= _state[3];
        _state[2] ^= t;
        _state[3] = RotateLeft(_state[3], 45);
        return result;
    }

    // Uniform in [0, bound); 0 when bound is 0. Draws again while the draw falls in the short last
    // stretch that would make low results likelier (rejection), so every value is equally likely.
    std::uint64_t Below(std::uint64_t bound) {
        if (bound == 0) return 0;
        const std::uint64_t threshold = (0 - bound) % bound;  // 2^64 mod bound
        for (;;) {
            const std::uint64_t draw = Next();
            if (draw >= threshold) return draw % bound;
        }
    }

    // Uniform integer in [min, max) like the usual engine convention; returns min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Below(span)));
    }

    // Uniform in [min, max]; returns min when the range is empty.
    float Range(float min, float max) {
        if (!(max > min)) return min;
        // The span is rounded to float first: its product with a 24-bit fraction is then exact in
        // double, so a fused multiply-add (allowed on some targets) cannot change the sum.
        const float span = max - min;
        const double value = static_cast<double>(min) + static_cast<double>(span) * Unit24();
        return std::min(static_cast<float>(value), max);
    }

    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    static constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    // The top 24 bits as a fraction in [0, 1): exactly representable in float and double.
    double Unit24() { return static_cast<double>(Next() >> 40) * (1.0 / 16777216.0); }

    std::uint64_t _state[4] = {};
};

}  // namespace engine
