// The desktop's analytics SDK: every event becomes one JSON line appended to analytics.jsonl in the
// data folder. The file is only ever appended to, never rewritten; a write that fails is logged
// and the game carries on.
//
// A line holds one object:
//   {"event":"ad_impression",
//    "parameters":[{"name":"value","type":"double","value":0.00225}, ...],   in the order given
//    "timestamp":"2026-03-01T12:00:00.000Z",                                   UTC, milliseconds
//    "userId":"..."}
// Parameter types are "long", "double" and "string". Text is written as UTF-8; text that is not
// valid UTF-8 is written with U+FFFD in place of the bad bytes (and a warning), so the line stays
// valid JSON. A number that is not finite is written as null. Should a crash have cut the last
// line short, the first line of the next run starts on a fresh line.
//
// Nothing is written until collection is switched on (which the game does only after consent).
// The readiness check answers from a worker thread, like the real SDK, with the status it was
// configured with, at once (answersPromptly: the game waits for it on the next frame).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/services/analytics_sdk.hpp"

namespace Game::Services {

class LocalAnalyticsSdk final : public AnalyticsSdk {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    struct Options {
        std::filesystem::path folder;  // the data folder; empty: events are dropped (logged once)
        AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;  // what the check answers
        std::function<std::chrono::system_clock::time_point()> clock;           // default: the system clock
    };

    explicit LocalAnalyticsSdk(Options options);
    // Waits for the readiness checks still running.
    ~LocalAnalyticsSdk() override;
    LocalAnalyticsSdk(const LocalAnalyticsSdk&) = delete;
    LocalAnalyticsSdk& operator=(const LocalAnalyticsSdk&) = delete;

    void CheckAndFixDependenciesAsync(DependencyAnswer answer) override;
    bool answersPromptly() const override { return true; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collectionEnabled = enabled; }
    void SetUserId(std::string userId) override { _userId = std::move(userId); }
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override { _sessionTimeout = timeout; }
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

    // Blocks until every readiness check started so far has answered (tests, shutdown).
    void WaitForChecks();

    bool collectionEnabled() const { return _collectionEnabled; }
    const std::string& userId() const { return _userId; }
    std::chrono::milliseconds sessionTimeout() const { return _sessionTimeout; }
    // Empty when there is no folder.
    const std::filesystem::path& filePath() const { return _file; }

    // One line as LogEvent writes it (without the newline).
    static std::string FormatLine(std::string_view name, const std::vector<AnalyticsParameter>& parameters,
                                  std::chrono::system_clock::time_point when, std::string_view userId);
    // "2026-03-01T12:00:00.000Z".
    static std::string FormatTimestamp(std::chrono::system_clock::time_point when);

private:
    void Append(std::string_view name, const std::string& line);

    std::filesystem::path _file;
    AnalyticsDependencyStatus _status;
    std::function<std::chrono::system_clock::time_point()> _clock;
    bool _collectionEnabled = false;
    std::string _userId;
    std::chrono::milliseconds _sessionTimeout{30 * 60 * 1000};
    bool _tailChecked = false;  // whether the file's end has been checked for a cut line this run
    bool _warnedNoFolder = false;
    std::vector<std::thread> _checks;
};

}  // namespace Game::Services
