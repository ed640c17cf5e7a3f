/*
 * Evaluates a keyframed curve by finding the two keys around a time and joining them as the
 * earlier key asks. The constructors and AddKey keep the keys in time order, but template
 * registration writes the key list directly and bypasses Sort. Code that reads the keys therefore
 * checks their order first or works without it.
 */
#include "engine/animation/animation_curve.hpp"

#include <algorithm>

#include "engine/reflect/registration.hpp"

namespace engine {

struct AnimationCurve::Registration {
    static auto Keys() { return &AnimationCurve::_keys; }
};

namespace {
// Compares times only, so a stable sort leaves keys of equal time in their given order.
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe{t0, v0, KeyInterpolation::Linear}, Keyframe{t1, v1, KeyInterpolation::Linear}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({Keyframe{t0, v0, KeyInterpolation::Smooth}, Keyframe{t1, v1, KeyInterpolation::Smooth}});
}

void AnimationCurve::Sort() { std::stable_sort(_keys.begin(), _keys.end(), EarlierKey); }

float AnimationCurve::startTime() const {
    // Scans all the keys rather than taking the front one, since a list written by a template may
    // be out of order.
    auto k = std::min_element(_keys.begin(), _keys.end(), EarlierKey);
    return k == _keys.end() ? 0.0f : k->time;
}

float AnimationCurve::endTime() const {
    auto k = std::max_element(_keys.begin(), _keys.end(), EarlierKey);
    return k == _keys.end() ? 0.0f : k->time;
}

void AnimationCurve::AddKey(Keyframe key) {
    // upper_bound needs sorted keys, so a list out of order is sorted first. The new key then goes
    // after any others of the same time.
    if (!std::is_sorted(_keys.begin(), _keys.end(), EarlierKey)) Sort();
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    // Keys set from a template come as written; out of order they are sorted on a copy.
    if (!std::is_sorted(_keys.begin(), _keys.end(), EarlierKey)) return AnimationCurve(_keys).EvaluateSorted(time);
    return EvaluateSorted(time);
}

float AnimationCurve::EvaluateSorted(float time) const {
    if (_keys.empty()) return 0;
    if (!(time > _keys.front().time)) return _keys.front().value;  // also NaN
    if (time >= _keys.back().time) return _keys.back().value;
    // The last key at or before `time`; the one after it is later (equal times form a jump).
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The two early returns leave a time after the first key and before the last, so next is
    // neither begin nor end and both neighbours exist.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (!(span > 0)) return b.value;
    const float t = (time - a.time) / span;
    switch (a.interpolation) {
        case KeyInterpolation::Constant:
            return a.value;
        case KeyInterpolation::Linear:
            return a.value + (b.value - a.value) * t;
        case KeyInterpolation::Smooth: {
            // Cubic Hermite with the tangents scaled to the segment.
            const float t2 = t * t, t3 = t2 * t;
            const float h00 = 2 * t3 - 3 * t2 + 1;
            const float h10 = t3 - 2 * t2 + t;
            const float h01 = -2 * t3 + 3 * t2;
            const float h11 = t3 - t2;
            // Tangents are in value per second while t runs from 0 to 1, hence the factor span.
            // With flat tangents from 0 to 10, t = 0.25 gives h01 = 0.15625 and a value of 1.5625,
            // where a straight line gives 2.5.
            return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
        }
    }
    return a.value;
}

ROOMLOCK_REGISTER_ENUM(KeyInterpolation, [](auto& e) {
    e.Value("Linear", KeyInterpolation::Linear);
    e.Value("Smooth", KeyInterpolation::Smooth);
    e.Value("Constant", KeyInterpolation::Constant);
});
ROOMLOCK_REGISTER_RECORD(Keyframe, [](auto& r) {
    r.Field("time", &Keyframe::time);
    r.Field("value", &Keyframe::value);
    r.Field("interpolation", &Keyframe::interpolation);
    r.Field("inTangent", &Keyframe::inTangent);
    r.Field("outTangent", &Keyframe::outTangent);
});
// The keys are private, so the nested Registration struct supplies the member pointer.
ROOMLOCK_REGISTER_RECORD(AnimationCurve, [](auto& r) { r.Field("keys", AnimationCurve::Registration::Keys()); });

}  // namespace engine
