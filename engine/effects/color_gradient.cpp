#include "engine/effects/color_gradient.hpp"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::initializer_list<GradientKey> keys) : ColorGradient(std::vector<GradientKey>(keys)) {}

ColorGradient::ColorGradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float time) const {
    if (_keys.empty()) return Color::White();
    if (!(time > _keys.front().time)) return _keys.front().color;
    if (time >= _keys.back().time) return _keys.back().color;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const GradientKey& k) { return t < k.time; });
    const GradientKey& b = *next;
    const GradientKey& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0 ? Color::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
}

}  // namespace engine
