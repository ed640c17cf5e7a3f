// Start values of particles: a constant, or a random pick between two values.
#pragma once

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace engine {

struct MinMaxFloat {
    float min = 0;
    float max = 0;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
    constexpr MinMaxFloat(float a, float b) : min(a), max(b) {}

    bool isConstant() const { return min == max; }
    // A constant draws nothing from the generator, so adding a constant does not shift the others.
    float Evaluate(Random& random) const { return isConstant() ? min : Lerp(min, max, random.Value()); }
};

struct MinMaxColor {
    Color min{1, 1, 1, 1};
    Color max{1, 1, 1, 1};

    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}  // NOLINT
    constexpr MinMaxColor(Color a, Color b) : min(a), max(b) {}

    bool isConstant() const { return min == max; }
    // One random fraction for all channels: a colour on the line between the two.
    Color Evaluate(Random& random) const { return isConstant() ? min : Color::Lerp(min, max, random.Value()); }
};

}  // namespace engine
