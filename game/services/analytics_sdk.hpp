// The analytics SDK, as the game uses it: a readiness check, the collection switch, the user id, the
// session timeout, and events with and without typed parameters.
//
// LocalAnalyticsSdk is the desktop provider (events as JSON lines in the data folder); an Android
// build installs its SDK's bridge instead (AnalyticsBackend::Install).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game::Services {

// The answer of the readiness check: whether the SDK's dependencies are there and usable.
enum class AnalyticsDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

const char* analyticsDependencyStatusName(AnalyticsDependencyStatus status);

// One typed parameter of an event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

// The SDK's standard names for an advertisement impression and its parameters.
namespace AnalyticsNames {
inline constexpr const char* EVENT_AD_IMPRESSION = "ad_impression";
inline constexpr const char* PARAMETER_AD_PLATFORM = "ad_platform";
inline constexpr const char* PARAMETER_AD_FORMAT = "ad_format";
inline constexpr const char* PARAMETER_AD_SOURCE = "ad_source";
inline constexpr const char* PARAMETER_CURRENCY = "currency";
inline constexpr const char* PARAMETER_VALUE = "value";
}  // namespace AnalyticsNames

class AnalyticsSdk {
public:
    using DependencyAnswer = std::function<void(AnalyticsDependencyStatus)>;

    virtual ~AnalyticsSdk() = default;

    // Checks (and where it can, fixes) what the SDK needs, in the background. `answer` runs once,
    // on a thread of the SDK's own: never touch game state from it.
    virtual void CheckAndFixDependenciesAsync(DependencyAnswer answer) = 0;
    // Whether the check's answer is sure to come at once (a local stand-in): the game may then wait
    // for it on the next frame, so that the frame it lands on never depends on the machine's load.
    virtual bool answersPromptly() const { return false; }
    // Until collection is switched on, events are dropped.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string userId) = 0;
    // Inactivity after which the next event starts a new session.
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace Game::Services
