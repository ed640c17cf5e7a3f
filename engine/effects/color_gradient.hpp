// Colours at times 0..1, blended linearly in between; held before the first and after the last
// key. White (no change) without keys. Particles multiply their colour by it over their life.
// In templates: {"keys": [{"time": 0, "color": "#ffffff"}, {"time": 1, "color": "#ffffff00"}]}.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct GradientKey {
    float time = 0;  // 0..1
    Color color;
};

class ColorGradient {
public:
    ColorGradient() = default;
    ColorGradient(std::initializer_list<GradientKey> keys);
    explicit ColorGradient(std::vector<GradientKey> keys);
    // From one colour to another over the whole range.
    static ColorGradient Between(Color from, Color to) { return ColorGradient({{0, from}, {1, to}}); }

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& keys() const { return _keys; }

    // Gives template registration access to the keys.
    struct Registration;

private:
    Color EvaluateSorted(float time) const;
    std::vector<GradientKey> _keys;
};

}  // namespace engine
