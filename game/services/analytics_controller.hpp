// The analytics front end: starts the analytics SDK and logs the game's events once it is ready.
//
// Initialize (called by AdsManager::Initialize, after the player's consent) asks the SDK to check its
// dependencies. The SDK answers on a thread of its own; the answer waits in a queue that the main
// thread drains at the start of every frame, and only there does it touch this component. On an
// available status, collection is switched on with the device id as user id and a five-minute
// session timeout, and events flow from then on; any other status leaves analytics off for the run.
// Events logged before that (or after a failed start) are dropped, not queued.
//
// Singleton: Instance() is the live instance, else one found in the active world, else a new object
// carrying one. The first instance created registers itself; each new one also takes `Default`.
#pragma once

#include <memory>
#include <string>

#include "engine/reflect/component_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/services/analytics_main_thread_queue.hpp"
#include "game/services/analytics_sdk.hpp"

class AnalyticsController : public engine::Component {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr int SESSION_TIMEOUT_MINUTES = 5;
    // The revenue pair's second event is this prefix and the ad platform in lower case.
    static constexpr const char* AD_REVENUE_EVENT_PREFIX = "ad_";

    static AnalyticsController* Instance();
    // The instance created last.
    static inline engine::Weak<AnalyticsController> Default;

    void Initialize();
    void LogEvent(const std::string& name);
    void LogAdRevenueEvent(const std::string& platform, const std::string& format, const std::string& network,
                           const std::string& currency, double value);

    bool analyticsInitializedSuccessfully() const { return _analyticsInitializedSuccessfully; }

    void Awake() override;
    void OnDestroy() override;

private:
    // On the main thread.
    void OnDependenciesChecked(Game::Services::AnalyticsDependencyStatus status);
    Game::Services::AnalyticsSdk& sdk() const;
    void EnsureDrainHook();

    static inline engine::Weak<AnalyticsController> _instance;
    bool _analyticsInitializedSuccessfully = false;
    bool _initializeRequested = false;
    std::shared_ptr<Game::Services::MainThreadQueue> _mainThread = std::make_shared<Game::Services::MainThreadQueue>();
    int _drainHook = 0;
};
