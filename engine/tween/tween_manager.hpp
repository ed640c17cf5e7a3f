// The world's tween system: owns every running tween and steps them once per frame, in the
// frame's tween phase (after routines, before LateUpdate), with the engine clock.
//
//   auto& tweens = world.GetSystem<TweenManager>();
//   tweens.Animate(&lamp, [&] { return lamp.glow; }, [&](float v) { lamp.glow = v; }, 1.0f, 0.5f);
//
// Tweens on transforms, colours, fills and the like have shorter helpers in transform_tweens.hpp
// and property_tweens.hpp. Stepping allocates nothing; creating a tween does.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/world.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/sequence_handle.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/value_tween.hpp"

namespace engine {

class TweenManager : public System {
public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    World& world() const { return _world; }

    // A value read through `get` when the tween starts and written through `set` on every step,
    // from there to `end` in `duration` seconds. The value type (float, Vec2, Vec3, Color) is what
    // `get` returns. With a `target`, the tween stops silently when that object is destroyed;
    // getter and setter are never called after that.
    template <class Get, class Set, class V = std::decay_t<std::invoke_result_t<Get&>>>
        requires TweenValue<V> && std::invocable<Set&, V>
    TweenHandle Animate(Object* target, Get get, Set set, std::type_identity_t<V> end, float duration) {
        if (IsEmpty(get) || IsEmpty(set)) return Refuse("Animate: the getter or the setter is empty");
        return Add(std::make_shared<ValueTween<V>>(*this, target, duration, std::move(get), std::move(set), end));
    }

    // A value from `from` to `to`, handed to `onValue` on every step (counters, custom drawing).
    template <TweenValue V>
    TweenHandle AnimateValue(V from, std::type_identity_t<V> to, float duration,
                             std::type_identity_t<std::function<void(V)>> onValue,
                             Object* target = nullptr) {
        if (!onValue) return Refuse("AnimateValue: the value callback is empty");
        return Add(std::make_shared<ValueTween<V>>(*this, target, duration, [from] { return from; }, std::move(onValue), to));
    }

    // An empty sequence; fill it before the next frame (see SequenceHandle).
    SequenceHandle CreateSequence(Object* target = nullptr);

    // Takes a tween built by a helper (transform_tweens.cpp and the like) and starts running it.
    TweenHandle Add(std::shared_ptr<Tween> tween);
    // Logs `why` as an error and returns a dead handle.
    static TweenHandle Refuse(const char* why);

    // Every top-level tween of `target` (or of components on it, when it is a scene object).
    // Stop: without the finish callback; Finish: jumps to the end values first. Returns how many.
    int StopAll(const Object& target);
    int FinishAll(const Object& target);
    // Every tween of the world.
    int StopAll();
    bool IsTweening(const Object& target) const;
    // Top-level tweens that are alive (a sequence counts once).
    int activeCount() const;

    // Curve of tweens created from now on (default QuadOut). Sequences, punches and shakes start linear.
    void SetDefaultEasing(Easing easing) { _defaultEasing = easing; }
    Easing defaultEasing() const { return _defaultEasing; }

    // One frame. The world calls this in FramePhase::Tweens with its delta times.
    void Step(float deltaTime, float unscaledDeltaTime);

private:
    template <class F>
    static bool IsEmpty(const F& f) {
        if constexpr (std::is_constructible_v<bool, const F&>) return !static_cast<bool>(f);
        else return false;
    }
    template <class F>
    int ForTarget(const Object& target, F&& action);
    void Compact();
    void Fail(Tween& tween, const char* message);

    World& _world;
    int _hook = 0;
    std::vector<std::shared_ptr<Tween>> _tweens;  // in creation order; nested and gone ones leave on Compact
    bool _stepping = false;
    int _busy = 0;  // loops over _tweens in progress; the list is compacted only when none is
    Easing _defaultEasing = Easing::QuadOut;
};

}  // namespace engine
