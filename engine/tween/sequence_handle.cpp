/*
 * Each timeline call here locks the handle, forwards to the Sequence and returns the handle so
 * calls can be chained. The success result of the forwarded call is dropped, so a refused item
 * does not break the chain and the calls after it still run.
 */
#include "engine/tween/sequence_handle.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/tween/sequence.hpp"

namespace engine {

std::shared_ptr<Sequence> SequenceHandle::LockSequence(const char* what) const {
    auto t = Lock();
    if (!t) {
        Log::Error(std::string("Sequence.") + what + ": the sequence is gone");
        return nullptr;
    }
    // The static cast checks nothing at run time, so the handle must have been made from a
    // Sequence.
    return std::static_pointer_cast<Sequence>(t);
}

SequenceHandle& SequenceHandle::Then(const TweenHandle& tween) {
    // `s` keeps the sequence alive for the length of the call.
    if (auto s = LockSequence("Then")) s->Then(tween.Lock());
    return *this;
}

SequenceHandle& SequenceHandle::With(const TweenHandle& tween) {
    if (auto s = LockSequence("With")) s->With(tween.Lock());
    return *this;
}

SequenceHandle& SequenceHandle::At(float time, const TweenHandle& tween) {
    if (auto s = LockSequence("At")) s->At(time, tween.Lock());
    return *this;
}

SequenceHandle& SequenceHandle::ThenWait(float seconds) {
    if (auto s = LockSequence("ThenWait")) s->ThenWait(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::WaitBefore(float seconds) {
    if (auto s = LockSequence("WaitBefore")) s->WaitBefore(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::ThenCall(Callback callback) {
    if (auto s = LockSequence("ThenCall")) s->ThenCall(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::CallAt(float time, Callback callback) {
    if (auto s = LockSequence("CallAt")) s->CallAt(time, std::move(callback));
    return *this;
}

}  // namespace engine
