// Something that finishes later (an asset load, an HTTP answer). Routines can wait for it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : _progress; }
    const std::string& Error() const { return _error; }
    bool Failed() const { return _done && !_error.empty(); }

    // Called once, on the main thread, when the operation finishes (at once if it already has).
    void OnCompleted(std::function<void()> callback) {
        if (_done) { callback(); return; }
        _callbacks.push_back(std::move(callback));
    }

protected:
    // Must be called on the main thread.
    void Finish(std::string error = {}) {
        if (_done) return;
        _error = std::move(error);
        _done = true;
        auto callbacks = std::move(_callbacks);
        _callbacks.clear();
        for (auto& c : callbacks) c();
    }
    void SetProgress(float p) { _progress = p; }

private:
    bool _done = false;
    float _progress = 0;
    std::string _error;
    std::vector<std::function<void()>> _callbacks;
};

}  // namespace engine
