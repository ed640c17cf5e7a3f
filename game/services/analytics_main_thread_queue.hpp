// Work handed from other threads to the main thread: Post from any thread, Drain on the main thread
// once a frame. AnalyticsController moves the SDK's readiness answer through one.
//
// Work known to come soon can be announced with Expect (main thread) and handed over with Fulfil;
// DrainExpected then waits for every announced piece before it runs the queue, so the frame on which
// it runs is fixed however late the other thread is.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace Game::Services {

class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> work) {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(work));
    }
    // Main thread: one piece of work will be handed over with Fulfil.
    void Expect() {
        std::lock_guard lock(_mutex);
        ++_expected;
    }
    // Any thread: the announced work.
    void Fulfil(std::function<void()> work) {
        {
            std::lock_guard lock(_mutex);
            _pending.push_back(std::move(work));
            if (_expected > 0) --_expected;
        }
        _arrived.notify_all();
    }
    // Main thread: waits for the announced work, then drains.
    void DrainExpected() {
        {
            std::unique_lock lock(_mutex);
            _arrived.wait(lock, [this] { return _expected == 0; });
        }
        Drain();
    }
    // Main thread: runs everything posted so far, in order. Work posted meanwhile waits for the next drain.
    void Drain() {
        std::vector<std::function<void()>> work;
        {
            std::lock_guard lock(_mutex);
            work.swap(_pending);
        }
        for (auto& w : work) w();
    }
    size_t pending() const {
        std::lock_guard lock(_mutex);
        return _pending.size();
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    std::vector<std::function<void()>> _pending;
    size_t _expected = 0;
};

}  // namespace Game::Services
