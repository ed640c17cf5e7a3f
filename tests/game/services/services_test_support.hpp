// Shared by the advertising and analytics tests: a recording analytics SDK, a recording overlay,
// and file helpers.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/advertising_overlay_view.hpp"
#include "game/services/analytics_sdk.hpp"

namespace services_test {

// Records what the game asks of the SDK and on which thread. The readiness check answers from a
// worker thread of its own, as the real SDK does; the test joins it with WaitForAnswer.
class RecordingAnalyticsSdk final : public Game::Services::AnalyticsSdk {
public:
    struct Event {
        std::string name;
        std::vector<Game::Services::AnalyticsParameter> parameters;
    };

    explicit RecordingAnalyticsSdk(Game::Services::AnalyticsDependencyStatus status =
                                       Game::Services::AnalyticsDependencyStatus::Available)
        : status(status) {}
    ~RecordingAnalyticsSdk() override { WaitForAnswer(); }

    void CheckAndFixDependenciesAsync(DependencyAnswer answer) override {
        ++checks;
        _worker = std::thread([this, answer = std::move(answer)] {
            std::this_thread::sleep_for(answerDelay);
            answerThread = std::this_thread::get_id();
            answer(status);
        });
    }
    bool answersPromptly() const override { return prompt; }
    void WaitForAnswer() {
        if (_worker.joinable()) _worker.join();
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        NoteThread();
        collectionEnabled = enabled;
    }
    void SetUserId(std::string id) override {
        NoteThread();
        userId = std::move(id);
    }
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override {
        NoteThread();
        sessionTimeout = timeout;
    }
    void LogEvent(std::string_view name) override { LogEvent(name, {}); }
    void LogEvent(std::string_view name, const std::vector<Game::Services::AnalyticsParameter>& parameters) override {
        NoteThread();
        events.push_back({std::string(name), parameters});
    }

    Game::Services::AnalyticsDependencyStatus status;
    bool prompt = false;                     // what answersPromptly says
    std::chrono::milliseconds answerDelay{0};  // how long the worker takes to answer
    int checks = 0;
    std::thread::id answerThread;
    std::vector<std::thread::id> callThreads;  // of every call other than the check
    bool collectionEnabled = false;
    std::string userId;
    std::chrono::milliseconds sessionTimeout{0};
    std::vector<Event> events;

private:
    void NoteThread() {
        std::lock_guard lock(_mutex);
        callThreads.push_back(std::this_thread::get_id());
    }
    std::mutex _mutex;
    std::thread _worker;
};

// An overlay that remembers what it was asked to show and can press its close button.
class RecordingOverlay : public Game::Services::AdOverlayView {
public:
    void ShowOverlay(const Content& content) override {
        shown.push_back(content.adType);
        seconds = content.seconds;
        _close = content.close;
        up = true;
    }
    void UpdateCountdown(float secondsLeft) override { lastCountdown = secondsLeft; }
    void HideOverlay() override { up = false; }
    void PressClose() {
        if (_close) _close();
    }

    std::vector<std::string> shown;
    float seconds = 0;
    float lastCountdown = -1;
    bool up = false;

private:
    std::function<void()> _close;
};

inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    for (const auto& line : ReadLines(file)) out.push_back(nlohmann::json::parse(line));
    return out;
}

}  // namespace services_test
