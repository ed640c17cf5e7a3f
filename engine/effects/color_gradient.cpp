/*
 * Registers colour gradients for templates and evaluates them. The constructors sort keys by time,
 * but template registration writes the key vector directly, so Evaluate checks the order on each
 * call before EvaluateSorted searches it.
 */
#include "engine/effects/color_gradient.hpp"

#include <algorithm>

#include "engine/reflect/registration.hpp"

namespace engine {

struct ColorGradient::Registration {
    static auto Keys() { return &ColorGradient::_keys; }
};

namespace {
bool EarlierKey(const GradientKey& a, const GradientKey& b) { return a.time < b.time; }
}  // namespace

ColorGradient::ColorGradient(std::initializer_list<GradientKey> keys) : ColorGradient(std::vector<GradientKey>(keys)) {}

ColorGradient::ColorGradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their written order, which decides the colour at a
    // hard step.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierKey);
}

Color ColorGradient::Evaluate(float time) const {
    // Keys set from a template come as written; out of order they are sorted on a copy.
    if (!std::is_sorted(_keys.begin(), _keys.end(), EarlierKey)) return ColorGradient(_keys).EvaluateSorted(time);
    return EvaluateSorted(time);
}

Color ColorGradient::EvaluateSorted(float time) const {
    if (_keys.empty()) return Color::White();
    // Written as a negation so that a NaN time also ends here, with the first colour.
    if (!(time > _keys.front().time)) return _keys.front().color;
    if (time >= _keys.back().time) return _keys.back().color;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const GradientKey& k) { return t < k.time; });
    // Neither end is possible here, so both neighbours exist. With keys at 0, 0.5, 0.5 and 1, time
    // 0.5 starts from the second 0.5 key.
    const GradientKey& b = *next;
    const GradientKey& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0 ? Color::Lerp(a.color, b.color, (time - a.time) / span) : b.color;
}

ROOMLOCK_REGISTER_RECORD(GradientKey, [](auto& r) {
    r.Field("time", &GradientKey::time);
    r.Field("color", &GradientKey::color);
});
ROOMLOCK_REGISTER_RECORD(ColorGradient, [](auto& r) { r.Field("keys", ColorGradient::Registration::Keys()); });

}  // namespace engine
