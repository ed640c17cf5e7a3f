/*
 * Lays tweens and callbacks out on one timeline and drives them from the sequence's own clock. The
 * building calls check their input, record an item with its time and stretch the length; they are
 * refused once the sequence has been positioned. After that, Render turns loop and fraction into a
 * local time, PlayTo walks the callbacks on the way there, and SeekChildren moves the nested
 * tweens. _mark, _lastLoop and _lastFraction carry the playback position from one step to the
 * next. When Interrupted reports true after a child or callback has run, the step is abandoned at
 * once.
 */
#include "engine/tween/sequence.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

namespace {
// NaN fails the first comparison, so only finite times from zero up pass.
bool ValidTime(float t) { return t >= 0 && !std::isinf(t); }
// A sequence time before every item: seeking there puts each nested tween before its beginning.
constexpr double BEFORE_START = -1.0;
}  // namespace

Sequence::Sequence(TweenManager& manager, Object* target) : Tween(manager, target, 0.0f, "sequence") {
    // Linear lets LocalTime work from seconds directly instead of going through a float fraction.
    SetEasing(Easing::Linear);
}

bool Sequence::CanEdit(const char* what) const {
    if (gone()) {
        Log::Error(std::string("Sequence.") + what + ": the sequence is gone");
        return false;
    }
    if (_positioned) {
        Log::Error(std::string("Sequence.") + what + ": the sequence has already started; add items before its first step");
        return false;
    }
    return true;
}

// Checks everything before Place changes any state, so a refused tween leaves both it and the
// sequence untouched.
bool Sequence::Accept(const std::shared_ptr<Tween>& tween, const char* what) const {
    if (!CanEdit(what)) return false;
    auto refuse = [&](const char* why) {
        Log::Error(std::string("Sequence.") + what + ": " + why);
        return false;
    };
    if (!tween || tween->gone()) return refuse("the tween is gone");
    if (tween.get() == this) return refuse("a sequence cannot contain itself");
    // Walks up through the enclosing sequences. If A holds B, adding A to B is refused here;
    // otherwise the two would seek each other without end.
    for (const Tween* p = this; p; p = p->_parent)
        if (p == tween.get()) return refuse("a sequence cannot contain a sequence that holds it");
    if (tween->_parent) return refuse("the tween is already inside a sequence");
    if (tween->_manager != _manager) return refuse("the tween belongs to another world");
    if (tween->_positioned) return refuse("the tween has already started stepping on its own");
    if (tween->_loops < 0 && tween->_duration > 0) return refuse("an endless tween cannot go inside a sequence");
    return true;
}

void Sequence::Place(const std::shared_ptr<Tween>& tween, double at) {
    tween->_parent = this;
    _entries.push_back({tween, at});
    // Keeps the start of the item, not its end, since With lines up with it. With _length 2 and
    // _lastItemAt 0, a With of span 3 starts at 0 and stretches the length to 3, where the next
    // Then begins.
    _lastItemAt = at;
    Grow(at + tween->Span());
}

void Sequence::Grow(double end) {
    // Kept equal to the float duration, so that the timeline and the tween's span agree exactly.
    _duration = static_cast<float>(std::max(_length, end));
    _length = _duration;
}

bool Sequence::Then(const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween, "Then")) return false;
    Place(tween, _length);
    return true;
}

bool Sequence::With(const std::shared_ptr<Tween>& tween) {
    if (!Accept(tween, "With")) return false;
    Place(tween, _lastItemAt);
    return true;
}

bool Sequence::At(float time, const std::shared_ptr<Tween>& tween) {
    if (!ValidTime(time)) {
        Log::Error("Sequence.At: time must be a finite number of seconds, zero or more; got " + std::to_string(time));
        return false;
    }
    if (!Accept(tween, "At")) return false;
    Place(tween, time);
    return true;
}

bool Sequence::ThenWait(float seconds) {
    if (!ValidTime(seconds)) {
        Log::Error("Sequence.ThenWait: seconds must be a finite number, zero or more; got " + std::to_string(seconds));
        return false;
    }
    if (!CanEdit("ThenWait")) return false;
    // The wait counts as an item, so a With that follows starts together with the wait, not after
    // it.
    _lastItemAt = _length;
    Grow(_length + seconds);
    return true;
}

bool Sequence::WaitBefore(float seconds) {
    if (!ValidTime(seconds)) {
        Log::Error("Sequence.WaitBefore: seconds must be a finite number, zero or more; got " + std::to_string(seconds));
        return false;
    }
    if (!CanEdit("WaitBefore")) return false;
    // Everything shifts by the same amount, which keeps the callbacks sorted, and _lastItemAt
    // moves along so that With still lines up with the same item.
    for (auto& e : _entries) e.at += seconds;
    for (auto& c : _calls) c.at += seconds;
    _lastItemAt += seconds;
    Grow(_length + seconds);
    return true;
}

bool Sequence::ThenCall(Callback callback) { return AddCall(_length, std::move(callback), "ThenCall"); }

bool Sequence::CallAt(float time, Callback callback) {
    if (!ValidTime(time)) {
        Log::Error("Sequence.CallAt: time must be a finite number of seconds, zero or more; got " + std::to_string(time));
        return false;
    }
    return AddCall(time, std::move(callback), "CallAt");
}

bool Sequence::AddCall(double at, Callback callback, const char* what) {
    if (!callback) {
        Log::Error(std::string("Sequence.") + what + ": the callback is empty");
        return false;
    }
    if (!CanEdit(what)) return false;
    // Keeps _calls sorted by time; PlayTo stops at the first callback later than its goal and
    // depends on this.
    auto pos = std::upper_bound(_calls.begin(), _calls.end(), at, [](double t, const TimedCall& c) { return t < c.at; });
    _calls.insert(pos, {at, Wrap(std::move(callback))});
    _lastItemAt = at;
    Grow(at);
    return true;
}

double Sequence::LocalTime(std::int64_t loop, float fraction, double seconds) const {
    if (easing() == Easing::Linear) {
        // Straight from the seconds: callbacks and tweens land exactly on their times.
        const double t = std::clamp(seconds, 0.0, _length);
        // Odd ping-pong loops run backwards: with length 4, one second into loop 1 is local time
        // 3.
        return (loopStyle() == LoopStyle::PingPong && (loop & 1)) ? _length - t : t;
    }
    return _length * static_cast<double>(EasedFraction(loop, fraction));
}

// Moves the nested tweens to a local time, each relative to its own start. Returns false when the
// step was interrupted, and the caller must then stop without touching the playback position.
bool Sequence::SeekChildren(double local, unsigned seek, bool holdStarts) {
    const bool forward = !_childrenPlaced || local >= _local;
    _childrenPlaced = true;
    _local = local;
    // Forward in insertion order, backward in reverse, so that when two tweens drive the same
    // value the one that is later on the timeline shows last going forward, the earlier one going back.
    const size_t n = _entries.size();
    for (size_t k = 0; k < n; ++k) {
        const Entry& e = _entries[forward ? k : n - 1 - k];
        const double t = local - e.at;
        // Used when stopping at a callback's time: a tween placed at 2 without delay has t = 0
        // there and is left alone, so it starts after the callback has run.
        if (holdStarts && !e.tween->_started && t <= e.tween->_delay) continue;
        e.tween->GoTo(t);
        if (Interrupted(seek)) return false;
    }
    return true;
}

bool Sequence::PlayTo(double local, unsigned seek) {
    // Callbacks first reached in this loop run in time order, with the tweens placed at their
    // time: what ends there has ended, what begins there has not begun yet.
    for (const TimedCall& c : _calls) {
        if (c.at > local) break;
        const bool due = _markInclusive ? c.at >= _mark : c.at > _mark;
        if (!due) continue;
        if (!SeekChildren(c.at, seek, true)) return false;
        _mark = c.at;
        _markInclusive = false;
        Fire(c.callback);
        if (Interrupted(seek)) return false;
    }
    // The mark only moves forward here, so a ping-pong loop on its way back leaves it at the end.
    if (local > _mark || (_markInclusive && local == _mark)) {
        _mark = local;
        _markInclusive = false;
    }
    return SeekChildren(local, seek);
}

void Sequence::Render(std::int64_t loop, float fraction) {
    // Read before any child or callback runs and passed down, so that every Interrupted test in
    // this step uses the same count.
    const unsigned seek = seekCount();
    const bool forward = loop > _lastLoop || (loop == _lastLoop && fraction >= _lastFraction);
    if (!forward) {
        // Played backwards by an enclosing sequence: jump, no callbacks.
        if (!SeekChildren(LocalTime(loop, fraction, loopSeconds()), seek)) return;
        _mark = _local;
        // Back at the start, a callback at time 0 becomes due again for the next forward play.
        _markInclusive = _local <= 0;
        _lastLoop = loop;
        _lastFraction = fraction;
        return;
    }
    // Play through every loop boundary crossed since the last step (a long frame, a short loop).
    constexpr std::int64_t MAX_LOOPS_PER_STEP = 64;
    // Begins with the loop left unfinished last time: from loop 2 to 4 it finishes 2, plays 3
    // whole and enters 4. The cap bounds the work of one step; from loop 0 to 100 it begins at 36
    // and the loops between are skipped.
    const std::int64_t first = std::max(_lastLoop, loop - MAX_LOOPS_PER_STEP);
    for (std::int64_t k = first; k <= loop; ++k) {
        if (k > _lastLoop) {
            if (loopStyle() == LoopStyle::Restart) {
                // Rewinds the children first, so that the new loop plays them from before their
                // beginnings.
                if (!SeekChildren(BEFORE_START, seek)) return;
                _mark = 0;
                _markInclusive = true;
            } else {
                // With linear easing an odd ping-pong loop puts the mark at the full length, so no
                // callback is due on the way back; an even one puts it at 0, inclusive.
                _mark = LocalTime(k, 0.0f, 0.0);
                _markInclusive = (k % 2) == 0;
            }
        }
        const double local = k == loop ? LocalTime(k, fraction, loopSeconds()) : LocalTime(k, 1.0f, _length);
        if (!PlayTo(local, seek)) return;
    }
    _lastLoop = loop;
    _lastFraction = fraction;
}

// Leaves the position as it is before a first loop, so a later forward Render plays from the
// beginning, with a callback at time 0 due again.
void Sequence::RenderBeforeStart() {
    if (!SeekChildren(BEFORE_START, seekCount())) return;
    _mark = 0;
    _markInclusive = true;
    _lastLoop = 0;
    _lastFraction = 0;
}

void Sequence::OnRemoved(bool notify) {
    // Nested tweens go with the sequence; one whose target is lost is removed without notice even
    // when the sequence itself notifies.
    for (auto& e : _entries) e.tween->Remove(notify && !e.tween->TargetLost());
}

}  // namespace engine
