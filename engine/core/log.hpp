// The engine log: levelled lines to stderr, to an optional file, and to listeners (tests, walkthroughs).
#pragma once

#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* logLevelName(LogLevel level);

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are dropped everywhere (default Info).
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Stderr output can be silenced (tests keep their output readable); the file and listeners still get lines.
    static void SetStderr(bool enabled);
    // Opens (appends to) a log file; an empty path closes it. Returns false when the file cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    // Listeners are called on the thread that logs, under the log's lock: keep them short.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Collects every line while alive; handy for tests that expect a message.
class LogCapture {
public:
    explicit LogCapture(LogLevel minimum = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    std::vector<std::string> Lines() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    LogLevel _minimum;
    int _id;
};

}  // namespace engine
