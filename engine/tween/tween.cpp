/*
 * Turns a position in seconds into a loop number and a fraction, and runs the callbacks around
 * showing it. A top-level tween is stepped by Advance, which calls GoTo; GoTo resolves delay and
 * loops, and Land renders and fires start, update and finish in that order. Callbacks may stop or
 * move the tween while it is stepping, so each seek takes a number from `_seeks` and gives up once
 * that number is out of date. Remove is the single way out and takes effect once.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

Tween::Tween(TweenManager& manager, Object* target, float duration, const char* kind)
    : _manager(&manager), _kind(kind), _easing(manager.defaultEasing()) {
    // Negating the comparison makes NaN fail as well.
    if (!(duration >= 0) || std::isinf(duration)) {
        Log::Error(std::string("Tween (") + kind + "): duration must be a finite number of seconds, zero or more; got " +
                   std::to_string(duration) + ", using 0");
        duration = 0;
    }
    _duration = duration;
    if (target) {
        // An empty `_target` alone cannot tell a tween without a target from one whose target was
        // destroyed; TargetLost needs this flag for that.
        _hasTarget = true;
        _target.Reset(target);
        if (auto* component = dynamic_cast<Component*>(target)) _owner.Reset(&component->gameObject());
    }
}

bool Tween::IsAlive() const {
    if (_gone || TargetLost()) return false;
    return !_parent || _parent->IsAlive();
}

bool Tween::IsRunning() const {
    if (!IsAlive() || _paused) return false;
    return !_parent || _parent->IsRunning();
}

bool Tween::BelongsTo(const Object& object) const {
    const Object* target = _target.Get();
    if (!target) return false;
    return target == &object || _owner.Get() == &object;
}

// True tells the caller to return without changing anything.
bool Tween::RefuseNested(const char* what) const {
    if (!_parent) return false;
    Log::Warning(std::string("Tween (") + _kind + "): " + what +
                 " ignored, the tween is inside a sequence; control the sequence instead");
    return true;
}

void Tween::SetDelay(float seconds) {
    if (RefuseNested("SetDelay")) return;
    // `_position` counts the delay, so changing it after the first step would shift the point
    // already reached.
    if (_positioned) {
        Log::Warning(std::string("Tween (") + _kind + "): SetDelay ignored, the tween has already started stepping");
        return;
    }
    if (!(seconds >= 0) || std::isinf(seconds)) {
        Log::Error(std::string("Tween (") + _kind + "): delay must be a finite number of seconds, zero or more; got " +
                   std::to_string(seconds) + ", keeping " + std::to_string(_delay));
        return;
    }
    _delay = seconds;
}

void Tween::SetLoops(int count, LoopStyle style) {
    if (RefuseNested("SetLoops")) return;
    if (count == 0 || count < -1) {
        Log::Error(std::string("Tween (") + _kind + "): loops must be 1 or more, or -1 for endless; got " +
                   std::to_string(count) + ", keeping " + std::to_string(_loops));
        return;
    }
    _loops = count;
    _loopStyle = style;
}

void Tween::Pause() {
    if (RefuseNested("Pause")) return;
    _paused = true;
}

void Tween::Resume() {
    if (RefuseNested("Resume")) return;
    _paused = false;
}

void Tween::Stop() {
    if (_gone || RefuseNested("Stop")) return;
    // When the target is already destroyed the tween goes away without its remove callback.
    Remove(!TargetLost());
}

void Tween::Finish() {
    if (_gone || RefuseNested("Finish")) return;
    // Called from a callback of the step that is already landing on the end: that step finishes it.
    if (_endPending) return;
    if (TargetLost()) {
        Remove(false);
        return;
    }
    if (_loops < 0 && _duration > 0) {
        // Endless: land on the end of the loop it is in.
        std::int64_t loop = 0;
        // With delay 1, duration 2 and position 6, this is loop 2 (5 / 2 rounded down), and the
        // tween lands at 1 + 3 * 2 = 7. A tween still in its delay lands on the end of loop 0.
        if (_started && _position > _delay) loop = static_cast<std::int64_t>(std::floor((_position - _delay) / _duration));
        Land(_delay + static_cast<double>(loop + 1) * _duration, loop, 1.0f, _duration, true);
    } else {
        GoTo(Span());
    }
    if (!_gone) Remove(true);
}

float Tween::RawFraction(std::int64_t loop, float fraction) const {
    // Odd loops run backwards under PingPong: fraction 0.25 of loop 1 reads as 0.75. Flipping
    // before easing makes the way back retrace the same curve.
    return (_loopStyle == LoopStyle::PingPong && (loop & 1)) ? 1.0f - fraction : fraction;
}

float Tween::EasedFraction(std::int64_t loop, float fraction) const {
    return Ease(_easing, RawFraction(loop, fraction), _shape);
}

double Tween::Span() const {
    // Tested before the endless case, so a tween of zero length ends right after its delay even
    // with endless loops.
    if (_duration <= 0) return _delay;
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _delay + static_cast<double>(_duration) * _loops;
}

bool Tween::GoTo(double position) {
    if (_gone) return false;
    if (TargetLost()) {
        // Silently: a top-level tween goes away, a nested one just stops showing.
        if (!_parent) Remove(false);
        // A nested tween reports success here, so a lost target does not count as an interruption.
        return !_gone;
    }
    const double span = Span();
    double q = std::min(position, span);
    // Everything before the beginning becomes -1, so repeated seeks there compare equal below and
    // do nothing. Position 0 stays distinct, as the beginning itself.
    if (q < 0) q = -1;
    if (_positioned && q == _position) return true;

    if (q < _delay) {
        const unsigned seek = ++_seeks;
        _positioned = true;
        _position = q;
        // A tween that has not started leaves its target untouched during the delay. After a
        // rewind `_started` stays true, so the start values are not read again.
        if (!_started) return true;
        // Rewound (by a sequence) to before its beginning: show the start.
        _loopSeconds = 0;
        RenderBeforeStart();
        if (Interrupted(seek)) return false;
        Fire(_onUpdate);
        return !Interrupted(seek);
    }
    // Handled apart to avoid dividing by zero. The last loop number still matters: with two
    // PingPong loops the tween ends on its start value.
    if (_duration <= 0) return Land(q, _loops > 0 ? _loops - 1 : 0, 1.0f, 0.0, true);
    // The end is shown as the last loop at fraction 1; as the next loop at 0, a Restart tween
    // would snap back to its start. Inner boundaries do belong to the next loop.
    if (q >= span) return Land(q, _loops - 1, 1.0f, _duration, true);
    const double active = q - _delay;
    auto loop = static_cast<std::int64_t>(std::floor(active / _duration));
    double seconds = active - static_cast<double>(loop) * _duration;
    // The division and the multiplication round separately, so the remainder can fall just outside
    // the loop; this moves it into the neighbouring one.
    if (seconds < 0) {
        --loop;
        seconds += _duration;
    } else if (seconds >= _duration) {
        ++loop;
        seconds -= _duration;
    }
    // That correction can step past the last loop, which then counts as the end.
    if (_loops > 0 && loop >= _loops) return Land(q, _loops - 1, 1.0f, _duration, true);
    return Land(q, loop, static_cast<float>(seconds / _duration), seconds, false);
}

bool Tween::Land(double position, std::int64_t loop, float fraction, double loopSeconds, bool atEnd) {
    const unsigned seek = ++_seeks;
    // The state is stored before any callback runs, so callbacks see the new position and may seek
    // again themselves.
    _positioned = true;
    _position = position;
    _loopSeconds = loopSeconds;
    _endPending = atEnd;
    if (!_started) {
        _started = true;
        OnFirstStart();
        Fire(_onStart);
        if (Interrupted(seek)) return false;
    }
    Render(loop, fraction);
    if (Interrupted(seek)) return false;
    Fire(_onUpdate);
    if (Interrupted(seek)) return false;
    if (atEnd) {
        Fire(_onFinish);
        // Cleared only after the finish callback, so calling Finish from inside it does not run it
        // twice.
        _endPending = false;
        if (Interrupted(seek)) return false;
    }
    return true;
}

void Tween::Advance(float deltaTime) {
    if (_gone || _paused) return;
    if (TargetLost()) {
        Remove(false);
        return;
    }
    // The -1 marker is not a time, so stepping resumes from 0.
    const double from = _positioned ? std::max(_position, 0.0) : 0.0;
    GoTo(from + deltaTime);
    if (!_gone && _positioned && _position >= Span()) Remove(true);
}

void Tween::Remove(bool notify) {
    if (_gone) return;
    // Set first, so that a Stop or Finish from the code below returns at once and the remove
    // callback runs at most once.
    _gone = true;
    OnRemoved(notify);
    if (notify) Fire(_onRemove);
}

Tween::SharedCallback Tween::Wrap(Callback callback) {
    // An empty function is stored as null, which lets Fire skip it.
    if (!callback) return nullptr;
    return std::make_shared<const Callback>(std::move(callback));
}

void Tween::Fire(const SharedCallback& callback) {
    if (!callback) return;
    // Hold our own reference: the callback may replace itself on this tween while it runs.
    SharedCallback keep = callback;
    World::Guard(nullptr, "tween callback", [&] { (*keep)(); });
}

}  // namespace engine
