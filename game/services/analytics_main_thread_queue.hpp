// Work handed from other threads to the main thread: Post from any thread, Drain on the main thread
// once a frame. AnalyticsController moves the SDK's readiness answer through one.
#pragma once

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
    std::vector<std::function<void()>> _pending;
};

}  // namespace Game::Services
