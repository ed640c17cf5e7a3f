// A keyframed float curve: values at given times, joined by straight lines, smooth cubic
// segments or steps. Before the first key the curve holds the first value, after the last key the
// last value. Used by animator states (property curves) and by particle effects (size over life).
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// How the segment that starts at a key reaches the next key.
enum class KeyInterpolation {
    Linear,    // a straight line
    Smooth,    // a cubic with the keys' tangents (flat by default: eases out of one key, into the next)
    Constant,  // holds this key's value until the next key
};

struct Keyframe {
    float time = 0;
    float value = 0;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    // Slopes (value per second) used by smooth segments: `inTangent` arriving at this key,
    // `outTangent` leaving it.
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time; keys at the same time keep their given order (a jump).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float value) { return AnimationCurve({Keyframe{0, value}}); }
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: eases in and out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return _keys; }
    bool empty() const { return _keys.empty(); }
    // Time of the first and the last key (0 without keys).
    float startTime() const;
    float endTime() const;

    // Gives template registration access to the keys (templates write them in as a field).
    struct Registration;

private:
    void Sort();
    float EvaluateSorted(float time) const;
    std::vector<Keyframe> _keys;
};

}  // namespace engine
