// Callbacks that may add or remove listeners (themselves included) while being notified.
// Listeners added during a notification are called from the next one on; a removed listener is
// not called again, and its function is kept alive until no notification is running.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

template <class... Args>
class ListenerList {
public:
    using Function = std::function<void(Args...)>;

    int Add(Function f) {
        int id = _nextId++;
        _entries.push_back({id, std::move(f), false});
        return id;
    }

    void Remove(int id) {
        for (auto& e : _entries)
            if (e.id == id) e.removed = true;
        _hasRemoved = true;
        Compact();
    }

    template <class... Call>
    void Notify(Call&&... args) {
        ++_depth;
        const size_t n = _entries.size();
        for (size_t i = 0; i < n; ++i) {
            if (_entries[i].removed) continue;
            // Copy-free call: the entry stays in place while a notification runs.
            _entries[i].function(args...);
        }
        --_depth;
        Compact();
    }

    bool empty() const {
        return std::all_of(_entries.begin(), _entries.end(), [](const Entry& e) { return e.removed; });
    }

private:
    struct Entry {
        int id;
        Function function;
        bool removed;
    };
    void Compact() {
        if (_depth > 0 || !_hasRemoved) return;
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.removed; }),
                       _entries.end());
        _hasRemoved = false;
    }

    std::deque<Entry> _entries;  // stable while listeners add more
    int _nextId = 1;
    int _depth = 0;
    bool _hasRemoved = false;
};

}  // namespace engine
