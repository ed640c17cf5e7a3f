// Seeded random numbers: headless runs pass --seed so a run repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EEDu) : _engine(seed) {}
    void Seed(std::uint64_t s) { _engine.seed(s); }

    // Uniform in [min, max].
    float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(_engine);
    }
    // Uniform integer in [min, max) like the usual engine convention; returns min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(_engine);
    }
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& Engine() { return _engine; }

private:
    std::mt19937_64 _engine;
};

}  // namespace engine
