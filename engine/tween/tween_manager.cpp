#include "engine/tween/tween_manager.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/tween/sequence.hpp"

namespace engine {

namespace {
// Counts a loop over the tween list for as long as it runs, exceptions included.
struct BusyScope {
    int& count;
    explicit BusyScope(int& c) : count(c) { ++count; }
    ~BusyScope() { --count; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
}  // namespace

TweenManager::TweenManager(World& world) : _world(world) {
    _tweens.reserve(64);
    _hook = _world.AddPhaseHook(FramePhase::Tweens, 0, [this] {
        const Time& time = _world.time();
        Step(time.deltaTime, time.unscaledDeltaTime);
    });
}

TweenManager::~TweenManager() {
    _world.RemovePhaseHook(_hook);
    // Tweens go without callbacks: the world is being torn down.
}

SequenceHandle TweenManager::CreateSequence(Object* target) {
    auto sequence = std::make_shared<Sequence>(*this, target);
    _tweens.push_back(sequence);
    return SequenceHandle(sequence);
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return Refuse("Add: no tween");
    if (&tween->manager() != this) return Refuse("Add: the tween was made for another world");
    TweenHandle handle(tween);
    _tweens.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenManager::Refuse(const char* why) {
    Log::Error(std::string("Tween: ") + why);
    return TweenHandle();
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
    if (_stepping) {
        Log::Error("TweenManager.Step: called again from inside a tween callback; ignored");
        return;
    }
    {
        _stepping = true;
        BusyScope busy(_busy);
        // Tweens created by callbacks during this step join the list behind `n` and first step next frame.
        const size_t n = _tweens.size();
        for (size_t i = 0; i < n; ++i) {
            Tween* t = _tweens[i].get();
            if (t->_gone || t->_parent || t->_paused) continue;
            // Callbacks are guarded one by one; what escapes comes from a getter or setter.
            try {
                t->Advance(t->_unscaled ? unscaledDeltaTime : deltaTime);
            } catch (const std::exception& e) {
                Fail(*t, e.what());
            } catch (...) {
                Fail(*t, "unknown exception");
            }
        }
        _stepping = false;
    }
    Compact();
}

void TweenManager::Fail(Tween& tween, const char* message) {
    Log::Error(std::string("Tween (") + tween._kind + "): exception while stepping, the tween is stopped: " + message);
    tween.Remove(false);
}

void TweenManager::Compact() {
    // Not while a loop over the list runs. Keeps creation order (a later tween on the same value
    // shows last) and the vector's memory. A tween whose target died is released here, silently.
    if (_busy > 0) return;
    auto leaving = [](const std::shared_ptr<Tween>& t) { return t->_gone || t->_parent || t->TargetLost(); };
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), leaving), _tweens.end());
}

template <class F>
int TweenManager::ForTarget(const Object& target, F&& action) {
    int count = 0;
    {
        BusyScope busy(_busy);
        // Tweens that the actions' callbacks create are left alone.
        const size_t n = _tweens.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Tween> t = _tweens[i];
            if (t->_gone || t->_parent || !t->BelongsTo(target)) continue;
            action(*t);
            ++count;
        }
    }
    Compact();
    return count;
}

int TweenManager::StopAll(const Object& target) {
    return ForTarget(target, [](Tween& t) { t.Stop(); });
}

int TweenManager::FinishAll(const Object& target) {
    return ForTarget(target, [](Tween& t) { t.Finish(); });
}

int TweenManager::StopAll() {
    int count = 0;
    {
        BusyScope busy(_busy);
        const size_t n = _tweens.size();
        for (size_t i = 0; i < n; ++i) {
            std::shared_ptr<Tween> t = _tweens[i];
            if (t->_gone || t->_parent) continue;
            if (t->IsAlive()) ++count;
            t->Stop();
        }
    }
    Compact();
    return count;
}

bool TweenManager::IsTweening(const Object& target) const {
    for (const auto& t : _tweens)
        if (!t->_parent && t->IsAlive() && t->BelongsTo(target)) return true;
    return false;
}

int TweenManager::activeCount() const {
    int count = 0;
    for (const auto& t : _tweens)
        if (!t->_parent && t->IsAlive()) ++count;
    return count;
}

}  // namespace engine
