// The running record behind every tween: timing (delay, duration, loops), easing, callbacks,
// the target it lives and dies with, and the seek logic that all kinds of tweens share.
//
// Game code never holds a Tween directly: the TweenManager owns every tween (a Sequence owns the
// tweens nested in it) and hands out TweenHandle/SequenceHandle, which read as dead once the tween
// is gone. A kind of tween (a value through a getter and setter, a punch, a path, a sequence)
// derives from Tween and implements Render.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/game_object.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/easing.hpp"

namespace engine {

class Sequence;
class TweenManager;

// What the tween does after each loop: start over, or play back towards the start.
enum class LoopStyle { Restart, PingPong };

class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- queries
    // Not finished or stopped, its target (if any) still exists, and so does the sequence holding it.
    bool IsAlive() const;
    // Alive and neither it nor a sequence holding it is paused.
    bool IsRunning() const;
    bool IsNested() const { return _parent != nullptr; }
    bool HasStarted() const { return _started; }
    // Seconds since the tween first stepped, delay included (capped at the end of the last loop).
    float elapsed() const { return _positioned && _position > 0 ? static_cast<float>(_position) : 0.0f; }
    float duration() const { return _duration; }  // one loop
    float delay() const { return _delay; }
    int loops() const { return _loops; }
    LoopStyle loopStyle() const { return _loopStyle; }
    Easing easing() const { return _easing; }
    const EasingShape& easingShape() const { return _shape; }
    bool usesUnscaledTime() const { return _unscaled; }
    TweenManager& manager() const { return *_manager; }
    // The object the tween belongs to (nullptr when it has none or that object is gone).
    Object* target() const { return _target.Get(); }
    // True when the target is `object`, or `object` is the scene object of the target component.
    bool BelongsTo(const Object& object) const;

    // ---- settings
    void SetEasing(Easing easing) { _easing = easing; }
    void SetEasingShape(const EasingShape& shape) { _shape = shape; }
    // Before the first step only; a nested tween keeps the delay it had when it was added.
    void SetDelay(float seconds);
    // count >= 1, or -1 for endless. A nested tween keeps the loops it had when it was added.
    void SetLoops(int count, LoopStyle style);
    // Steps with the real frame time instead of the scaled one (menus while the game is paused).
    void SetUnscaledTime(bool unscaled) { _unscaled = unscaled; }

    // On the first step past the delay.
    void SetStartCallback(Callback callback) { _onStart = Wrap(std::move(callback)); }
    // After every step that changed the value.
    void SetUpdateCallback(Callback callback) { _onUpdate = Wrap(std::move(callback)); }
    // When the last loop ends, or Finish is called.
    void SetFinishCallback(Callback callback) { _onFinish = Wrap(std::move(callback)); }
    // Once, when the tween goes away: after finishing, or when stopped. Not when its target was destroyed.
    void SetRemoveCallback(Callback callback) { _onRemove = Wrap(std::move(callback)); }

    // ---- control (top-level tweens; a nested tween is controlled through its sequence)
    void Pause();
    void Resume();
    bool IsPaused() const { return _paused; }
    // Goes away where it stands: no finish callback, the remove callback runs.
    void Stop();
    // Jumps to the end value (an endless tween: the end of the current loop), runs the finish
    // callback, then goes away like Stop.
    void Finish();

protected:
    // `target` may be null: the tween then lives until it ends or is stopped.
    Tween(TweenManager& manager, Object* target, float duration, const char* kind);

    // Called once, on the first step past the delay, before the start callback: read start values here.
    virtual void OnFirstStart() {}
    // Shows the tween at `fraction` (0..1) of loop number `loop`; loopSeconds() has the same
    // point in seconds, without rounding.
    virtual void Render(std::int64_t loop, float fraction) = 0;
    // Shows the tween as before its first step, after a sequence rewound it there.
    virtual void RenderBeforeStart() { Render(0, 0.0f); }
    // Called when the tween goes away (`notify`: whether remove callbacks run).
    virtual void OnRemoved(bool /*notify*/) {}

    // Progress through the value for `fraction` of `loop`: ping-pong played backwards, then eased.
    double loopSeconds() const { return _loopSeconds; }
    float RawFraction(std::int64_t loop, float fraction) const;
    float EasedFraction(std::int64_t loop, float fraction) const;

    // Total length: delay plus every loop (infinite for endless loops).
    double Span() const;
    // Puts the tween at `position` seconds from its beginning (negative: before it), running
    // callbacks on the way. Returns false when a callback stopped or moved the tween meanwhile.
    bool GoTo(double position);
    // Counts seeks; a change during a callback means a nested seek took over.
    unsigned seekCount() const { return _seeks; }
    bool Interrupted(unsigned seek) const { return _gone || seek != _seeks; }
    bool gone() const { return _gone; }
    bool TargetLost() const { return _hasTarget && !_target; }
    void Remove(bool notify);

private:
    friend class Sequence;
    friend class TweenManager;

    using SharedCallback = std::shared_ptr<const Callback>;
    static SharedCallback Wrap(Callback callback);
    static void Fire(const SharedCallback& callback);
    bool RefuseNested(const char* what) const;
    // One frame for a top-level tween.
    void Advance(float deltaTime);
    // Shows loop `loop` at `fraction`, with the start/update/finish callbacks; shared by GoTo and Finish.
    bool Land(double position, std::int64_t loop, float fraction, double loopSeconds, bool atEnd);

    TweenManager* _manager;
    Sequence* _parent = nullptr;
    const char* _kind;
    Weak<Object> _target;
    Weak<GameObject> _owner;  // the scene object of a component target
    bool _hasTarget = false;

    float _duration = 0;
    float _delay = 0;
    int _loops = 1;
    LoopStyle _loopStyle = LoopStyle::Restart;
    Easing _easing = Easing::QuadOut;
    EasingShape _shape{};
    bool _unscaled = false;

    SharedCallback _onStart, _onUpdate, _onFinish, _onRemove;

    double _loopSeconds = 0;   // seconds into the loop being shown
    double _position = 0;      // seconds from the beginning, delay included; -1 = before the beginning
    bool _positioned = false;  // GoTo ran at least once
    bool _started = false;
    bool _paused = false;
    bool _gone = false;
    bool _endPending = false;  // a step is landing on the end and has not run the finish callback yet
    unsigned _seeks = 0;
};

}  // namespace engine
