/*
 * Keeps level, outputs and listeners in one process-wide state under one lock, and passes an
 * accepted line to stderr, the file and the listeners, in that order. LogCapture is such a
 * listener, registered for as long as it lives.
 */
#include "engine/core/log.hpp"

#include <chrono>
#include <ctime>
#include <map>

namespace engine {

namespace {

struct LogState {
    // Recursive because listeners run under the lock and may call Log again on the same thread.
    std::recursive_mutex mutex;
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    FILE* file = nullptr;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

LogState& state() {
    // Built on first use, so logging works during static initialisation as well.
    static LogState s;
    return s;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (level < s.level) return;
    // The length is passed along because a string_view need not end in a zero byte.
    if (s.toStderr) std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()), message.data());
    if (s.file) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        std::fprintf(s.file, "%s [%s] %.*s\n", stamp, logLevelName(level), static_cast<int>(message.size()), message.data());
        // Flushed per line, so a later crash does not lose it.
        std::fflush(s.file);
    }
    // A listener must not remove itself here: erasing the current entry breaks the iteration.
    for (auto& [id, listener] : s.listeners) listener(level, message);
}

void Log::SetLevel(LogLevel level) { std::lock_guard lock(state().mutex); state().level = level; }
LogLevel Log::Level() { std::lock_guard lock(state().mutex); return state().level; }
void Log::SetStderr(bool enabled) { std::lock_guard lock(state().mutex); state().toStderr = enabled; }

bool Log::OpenFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    // The old file is closed by now, so a failed open leaves the log without a file.
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::CloseFile() { OpenFile(""); }

int Log::AddListener(Listener listener) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

LogCapture::LogCapture(LogLevel minimum) : _minimum(minimum) {
    _id = Log::AddListener([this](LogLevel level, std::string_view line) {
        // The log's own level filters first; capturing Debug lines also needs SetLevel(Debug).
        if (level < _minimum) return;
        std::lock_guard lock(_mutex);
        _lines.emplace_back(line);
    });
}

// Waits for the log's lock, so no other thread is still inside the callback when the members go.
LogCapture::~LogCapture() { Log::RemoveListener(_id); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    size_t n = 0;
    // Counts lines, not occurrences: a line with the fragment twice adds one.
    for (const auto& l : _lines)
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace engine
