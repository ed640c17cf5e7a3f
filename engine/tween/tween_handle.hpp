// Handles to tweens. A handle never dangles: once the tween has finished, was stopped, lost its
// target or its world, the handle reads as dead and every call on it does nothing.
//
//   tween::Move(door, {0, 2, 0}, 0.4f).WithEasing(Easing::BackOut).WhenFinished([&] { Open(); });
#pragma once

#include <memory>
#include <utility>

#include "engine/tween/easing.hpp"
#include "engine/tween/tween.hpp"

namespace engine {

// The calls shared by TweenHandle and SequenceHandle; the setters return the handle for chaining.
template <class Self>
class BasicTweenHandle {
public:
    using Callback = Tween::Callback;

    BasicTweenHandle() = default;
    explicit BasicTweenHandle(const std::shared_ptr<Tween>& tween) : _tween(tween) {}

    bool IsAlive() const { auto t = Lock(); return t && t->IsAlive(); }
    bool IsRunning() const { auto t = Lock(); return t && t->IsRunning(); }
    bool IsPaused() const { auto t = Lock(); return t && t->IsAlive() && t->IsPaused(); }
    bool HasStarted() const { auto t = Lock(); return t && t->HasStarted(); }
    float elapsed() const { auto t = Lock(); return t ? t->elapsed() : 0.0f; }
    float duration() const { auto t = Lock(); return t ? t->duration() : 0.0f; }

    Self& WithEasing(Easing easing) { return Apply([&](Tween& t) { t.SetEasing(easing); }); }
    // How far Back curves swing past the ends (default 1.70158, about 10%).
    Self& WithOvershoot(float overshoot) {
        return Apply([&](Tween& t) { EasingShape s = t.easingShape(); s.overshoot = overshoot; t.SetEasingShape(s); });
    }
    // Peak height (at least 1) and swing length (fraction of the tween) of Elastic curves.
    Self& WithElasticShape(float amplitude, float period) {
        return Apply([&](Tween& t) {
            EasingShape s = t.easingShape();
            s.amplitude = amplitude;
            if (period > 0) s.period = period;
            t.SetEasingShape(s);
        });
    }
    Self& WithDelay(float seconds) { return Apply([&](Tween& t) { t.SetDelay(seconds); }); }
    // count >= 1, or -1 for endless.
    Self& WithLoops(int count, LoopStyle style = LoopStyle::Restart) {
        return Apply([&](Tween& t) { t.SetLoops(count, style); });
    }
    Self& WithUnscaledTime(bool unscaled = true) { return Apply([&](Tween& t) { t.SetUnscaledTime(unscaled); }); }

    Self& WhenStarted(Callback c) { return Apply([&](Tween& t) { t.SetStartCallback(std::move(c)); }); }
    Self& WhenUpdated(Callback c) { return Apply([&](Tween& t) { t.SetUpdateCallback(std::move(c)); }); }
    Self& WhenFinished(Callback c) { return Apply([&](Tween& t) { t.SetFinishCallback(std::move(c)); }); }
    Self& WhenRemoved(Callback c) { return Apply([&](Tween& t) { t.SetRemoveCallback(std::move(c)); }); }

    void Pause() const { if (auto t = Lock()) t->Pause(); }
    void Resume() const { if (auto t = Lock()) t->Resume(); }
    void Stop() const { if (auto t = Lock()) t->Stop(); }
    void Finish() const { if (auto t = Lock()) t->Finish(); }

    // The tween itself while it exists (for code that builds on tweens: sequences, tools).
    std::shared_ptr<Tween> Lock() const { return _tween.lock(); }

protected:
    template <class F>
    Self& Apply(F&& f) {
        if (auto t = Lock(); t && t->IsAlive()) f(*t);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<Tween> _tween;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;
};

}  // namespace engine
