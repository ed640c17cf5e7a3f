// Handle to a Sequence: builds its timeline, then controls it like any tween.
//
//   auto seq = world.GetSystem<TweenManager>().CreateSequence();
//   seq.Then(tween::Move(lid, {0, 1, 0}, 0.3f))
//      .With(tween::Fade(glow, 1, 0.3f))
//      .ThenWait(0.2f)
//      .ThenCall([&] { PlaySound("click"); });
#pragma once

#include <memory>

#include "engine/tween/tween_handle.hpp"

namespace engine {

class Sequence;

class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    using BasicTweenHandle::BasicTweenHandle;

    // A sequence nests in another sequence like any tween.
    operator TweenHandle() const { return TweenHandle(Lock()); }

    // See Sequence for what each does. A tween that cannot be added (gone, already started, in
    // another sequence, endless) is left running on its own and the reason is logged.
    SequenceHandle& Then(const TweenHandle& tween);
    SequenceHandle& With(const TweenHandle& tween);
    SequenceHandle& At(float time, const TweenHandle& tween);
    SequenceHandle& ThenWait(float seconds);
    SequenceHandle& WaitBefore(float seconds);
    SequenceHandle& ThenCall(Callback callback);
    SequenceHandle& CallAt(float time, Callback callback);

private:
    std::shared_ptr<Sequence> LockSequence(const char* what) const;
};

}  // namespace engine
