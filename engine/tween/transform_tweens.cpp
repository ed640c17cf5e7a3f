/*
 * Builds tweens for a transform and hands them to the TweenManager of that transform's world.
 * Moves, turns and scales share AddValue, which wraps a getter and a setter in a ValueTween;
 * punches, shakes and paths have their own tween classes. The space is captured when the tween is
 * made, so reads and writes of one tween stay in the same space.
 */
#include "engine/tween/transform_tweens.hpp"

#include <memory>

#include "engine/scene/world.hpp"
#include "engine/tween/path_tween.hpp"
#include "engine/tween/punch_tween.hpp"
#include "engine/tween/shake_tween.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine::tween {

namespace {

// Returns a reference into `v`, so the same helper serves for reading a coordinate and for
// replacing it. Z is returned after the switch so that every path yields a value.
float& Pick(Vec3& v, Axis axis) {
    switch (axis) {
        case Axis::X: return v.x;
        case Axis::Y: return v.y;
        case Axis::Z: break;
    }
    return v.z;
}

Vec3 ReadPosition(const Transform& t, Space space) { return space == Space::World ? t.position() : t.localPosition(); }
void WritePosition(Transform& t, Space space, Vec3 p) {
    if (space == Space::World) t.SetPosition(p);
    else t.SetLocalPosition(p);
}
Vec3 ReadAngles(const Transform& t, Space space) { return space == Space::World ? t.eulerAngles() : t.localEulerAngles(); }
void WriteAngles(Transform& t, Space space, Vec3 a) {
    if (space == Space::World) t.SetEulerAngles(a);
    else t.SetLocalEulerAngles(a);
}

// For a turn from 350 to 10 degrees, Exact goes back through 340 degrees, Shortest goes forward by
// 20, and By ends at 360.
EndRule RuleFor(TurnMode mode) {
    switch (mode) {
        case TurnMode::Exact: break;
        case TurnMode::Shortest: return EndRule::ShortestAngle;
        case TurnMode::By: return EndRule::OffsetFromStart;
    }
    return EndRule::Absolute;
}

// The getter and setter hold a plain pointer to the transform. Passing `&t` as the target as well
// ties the tween to its lifetime: GoTo checks for a lost target before it starts a step.
template <class V, class Get, class Set>
TweenHandle AddValue(Transform& t, Get get, Set set, V end, float duration, EndRule rule = EndRule::Absolute) {
    TweenManager& m = ManagerOf(t);
    auto tw = std::make_shared<ValueTween<V>>(m, &t, duration, std::move(get), std::move(set), end);
    // The rule is set before the manager receives the tween, so it is in place before the first
    // step.
    tw->SetEndRule(rule);
    return m.Add(std::move(tw));
}

}  // namespace

TweenManager& ManagerOf(const Component& component) { return component.world().GetSystem<TweenManager>(); }

TweenHandle Move(Transform& transform, Vec3 to, float duration, Space space) {
    Transform* t = &transform;
    return AddValue<Vec3>(
        transform, [t, space] { return ReadPosition(*t, space); }, [t, space](Vec3 p) { WritePosition(*t, space, p); },
        to, duration);
}

TweenHandle MoveAxis(Transform& transform, Axis axis, float to, float duration, Space space) {
    Transform* t = &transform;
    return AddValue<float>(
        transform,
        [t, axis, space] {
            Vec3 p = ReadPosition(*t, space);
            return Pick(p, axis);
        },
        [t, axis, space](float v) {
            // The position is read again on every step and only one coordinate is replaced.
            // Keeping the whole vector from the start would overwrite what other tweens or code
            // did to the other two axes.
            Vec3 p = ReadPosition(*t, space);
            Pick(p, axis) = v;
            WritePosition(*t, space, p);
        },
        to, duration);
}

TweenHandle Turn(Transform& transform, Vec3 degrees, float duration, TurnMode mode, Space space) {
    Transform* t = &transform;
    return AddValue<Vec3>(
        transform, [t, space] { return ReadAngles(*t, space); }, [t, space](Vec3 a) { WriteAngles(*t, space, a); },
        degrees, duration, RuleFor(mode));
}

TweenHandle TurnZ(Transform& transform, float degrees, float duration, TurnMode mode, Space space) {
    Transform* t = &transform;
    return AddValue<float>(
        transform, [t, space] { return ReadAngles(*t, space).z; },
        [t, space](float z) {
            // As in MoveAxis, the current x and y angles are read at each step and written back
            // with the new z.
            Vec3 a = ReadAngles(*t, space);
            a.z = z;
            WriteAngles(*t, space, a);
        },
        degrees, duration, RuleFor(mode));
}

TweenHandle Scale(Transform& transform, Vec3 to, float duration) {
    Transform* t = &transform;
    return AddValue<Vec3>(
        transform, [t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, to, duration);
}

// `to` is the final scale on each axis, not a factor applied to the current scale.
TweenHandle Scale(Transform& transform, float to, float duration) { return Scale(transform, Vec3{to, to, to}, duration); }

TweenHandle Punch(Transform& transform, TransformChannel channel, Vec3 punch, float duration, int vibrato,
                  float elasticity) {
    TweenManager& m = ManagerOf(transform);
    return m.Add(std::make_shared<PunchTween>(m, transform, channel, punch, duration, vibrato, elasticity));
}

TweenHandle Shake(Transform& transform, TransformChannel channel, Vec3 strength, float duration, int vibrato,
                  float randomness, bool fadeOut) {
    TweenManager& m = ManagerOf(transform);
    return m.Add(std::make_shared<ShakeTween>(m, transform, channel, strength, duration, vibrato, randomness, fadeOut));
}

TweenHandle Shake(Transform& transform, TransformChannel channel, float strength, float duration, int vibrato,
                  float randomness, bool fadeOut) {
    // For position and scale z gets no strength: the shake derives its z offset from z strength
    // alone, so a zero here keeps depth unchanged. Passing a Vec3 on selects the other overload.
    Vec3 s = channel == TransformChannel::Rotation ? Vec3{0, 0, strength} : Vec3{strength, strength, 0};
    return Shake(transform, channel, s, duration, vibrato, randomness, fadeOut);
}

TweenHandle MoveAlong(Transform& transform, std::vector<Vec3> points, float duration, Space space) {
    // An empty path is turned away before any tween is made, and the caller still gets a handle to
    // chain on.
    if (points.empty()) return TweenManager::Refuse("MoveAlong: the path has no points");
    TweenManager& m = ManagerOf(transform);
    // The points are moved into the tween, which keeps its own list for as long as it runs.
    return m.Add(std::make_shared<PathTween>(m, transform, std::move(points), duration, space == Space::Local));
}

}  // namespace engine::tween
