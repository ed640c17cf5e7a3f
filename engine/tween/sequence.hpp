// A tween made of other tweens placed on a timeline, plus callbacks at chosen times and gaps.
// The sequence owns the tweens added to it: they no longer step on their own, the sequence drives
// them from its own clock (delay, loops, pause and unscaled time are the sequence's).
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.hpp"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence(TweenManager& manager, Object* target);

    // Each returns false (after logging why) when the item cannot be added; the tween offered then
    // goes on by itself, untouched. Items can only be added before the sequence first steps.

    // After everything added so far.
    bool Then(const std::shared_ptr<Tween>& tween);
    // At the same time as the item added last (tween, callback or gap).
    bool With(const std::shared_ptr<Tween>& tween);
    // At `time` seconds from the start of the sequence.
    bool At(float time, const std::shared_ptr<Tween>& tween);
    // A pause after everything added so far.
    bool ThenWait(float seconds);
    // A pause before everything: every item moves later by `seconds`.
    bool WaitBefore(float seconds);
    // A callback after everything added so far.
    bool ThenCall(Callback callback);
    // A callback at `time` seconds from the start of the sequence.
    bool CallAt(float time, Callback callback);

    size_t tweenCount() const { return _entries.size(); }

protected:
    void Render(std::int64_t loop, float fraction) override;
    void RenderBeforeStart() override;
    void OnRemoved(bool notify) override;

private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        double at;
    };
    struct TimedCall {
        double at;
        SharedCallback callback;
    };

    bool CanEdit(const char* what) const;
    bool Accept(const std::shared_ptr<Tween>& tween, const char* what) const;
    void Place(const std::shared_ptr<Tween>& tween, double at);
    bool AddCall(double at, Callback callback, const char* what);
    void Grow(double end);
    // Sequence time at `fraction` (or `seconds`) of loop `loop`: loops, ping-pong and curve applied.
    double LocalTime(std::int64_t loop, float fraction, double seconds) const;
    // Moves every nested tween to sequence time `local`; false when interrupted. With
    // `holdStarts`, tweens that would begin exactly then wait (callbacks at that time run first).
    bool SeekChildren(double local, unsigned seek, bool holdStarts = false);
    // Plays forward within one loop up to `local`, firing callbacks passed for the first time.
    bool PlayTo(double local, unsigned seek);

    std::vector<Entry> _entries;
    std::vector<TimedCall> _calls;  // sorted by time, insertion order among equal times
    double _length = 0;
    double _lastItemAt = 0;

    // Where the timeline stands.
    double _local = 0;
    bool _childrenPlaced = false;
    std::int64_t _lastLoop = 0;
    float _lastFraction = 0;
    double _mark = 0;            // callbacks up to here have run in the current loop
    bool _markInclusive = true;  // ... except those exactly at the mark
};

}  // namespace engine
