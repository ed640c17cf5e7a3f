// A tween of one value (float, Vec2, Vec3 or Color) read through a getter once at the start and
// written through a setter on every step.
#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

// a at 0, b at 1, exactly; in between and beyond (overshooting curves) a straight line.
inline float MixValue(float a, float b, float t) { return a * (1 - t) + b * t; }
inline Vec2 MixValue(Vec2 a, Vec2 b, float t) { return {MixValue(a.x, b.x, t), MixValue(a.y, b.y, t)}; }
inline Vec3 MixValue(Vec3 a, Vec3 b, float t) { return {MixValue(a.x, b.x, t), MixValue(a.y, b.y, t), MixValue(a.z, b.z, t)}; }
inline Color MixValue(Color a, Color b, float t) {
    return {MixValue(a.r, b.r, t), MixValue(a.g, b.g, t), MixValue(a.b, b.b, t), MixValue(a.a, b.a, t)};
}

// How the given end value is read when the tween starts.
enum class EndRule {
    Absolute,        // the value to reach
    OffsetFromStart, // added to the start value
    ShortestAngle,   // angles in degrees: the same end direction, reached the short way round (at most 180 per axis)
};

template <TweenValue T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(TweenManager& manager, Object* target, float duration, Getter getter, Setter setter, T end)
        : Tween(manager, target, duration, "value"), _get(std::move(getter)), _set(std::move(setter)), _end(end), _to(end) {}

    // Before the first step.
    void SetEndRule(EndRule rule) { _rule = rule; }
    T startValue() const { return _from; }
    T endValue() const { return _to; }

protected:
    void OnFirstStart() override {
        _from = _get();
        switch (_rule) {
            case EndRule::Absolute: _to = _end; break;
            case EndRule::OffsetFromStart: _to = Add(_from, _end); break;
            case EndRule::ShortestAngle: _to = Shortest(_from, _end); break;
        }
    }
    void Render(std::int64_t loop, float fraction) override { _set(MixValue(_from, _to, EasedFraction(loop, fraction))); }

private:
    static float Add(float a, float b) { return a + b; }
    static Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
    static Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static float Shortest(float a, float b) { return a + DeltaAngle(a, b); }
    static Vec2 Shortest(Vec2 a, Vec2 b) { return {Shortest(a.x, b.x), Shortest(a.y, b.y)}; }
    static Vec3 Shortest(Vec3 a, Vec3 b) { return {Shortest(a.x, b.x), Shortest(a.y, b.y), Shortest(a.z, b.z)}; }
    static Color Shortest(Color, Color b) { return b; }

    Getter _get;
    Setter _set;
    EndRule _rule = EndRule::Absolute;
    T _end;
    T _from{};
    T _to;
};

}  // namespace engine
