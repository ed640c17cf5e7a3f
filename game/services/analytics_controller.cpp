/*
 * Carries analytics start-up from the SDK's thread to the main thread and gates event logging on
 * the outcome. Initialize starts the check, whose callback touches only the shared queue; the
 * frame hook drains that queue and so runs OnDependenciesChecked. That sets the success flag,
 * which both log methods test before they reach the SDK through the world's AnalyticsBackend.
 */
#include "game/services/analytics_controller.hpp"

#include <chrono>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/world.hpp"
#include "game/services/analytics_backend.hpp"

using Game::Services::AnalyticsDependencyStatus;
using Game::Services::AnalyticsParameter;
namespace AnalyticsNames = Game::Services::AnalyticsNames;

// The cached handle is weak, so a destroyed instance leads to a new search, not a dangling
// pointer. Callers must expect null when no world is active.
AnalyticsController* AnalyticsController::Instance() {
    if (AnalyticsController* live = _instance.Get()) return live;
    engine::World* world = engine::World::Active();
    if (!world) return nullptr;
    AnalyticsController* found = world->FindObjectOfType<AnalyticsController>(true);
    if (!found) found = &world->CreateObject("AnalyticsController").AddComponent<AnalyticsController>();
    _instance = found;
    return found;
}

void AnalyticsController::Awake() {
    if (!_instance) _instance = this;
    Default = this;
    EnsureDrainHook();
}

// Awake and Initialize both call this; a nonzero handle keeps the second call from adding another
// hook.
void AnalyticsController::EnsureDrainHook() {
    // Drained first thing every frame, whether or not this object is active.
    if (!_drainHook)
        _drainHook = world().AddPhaseHook(engine::FramePhase::Input, 0, [queue = _mainThread] { queue->DrainExpected(); });
}

void AnalyticsController::OnDestroy() {
    if (_drainHook) world().RemovePhaseHook(_drainHook);
    _drainHook = 0;
}

Game::Services::AnalyticsSdk& AnalyticsController::sdk() const {
    return world().GetSystem<Game::Services::AnalyticsBackend>().sdk();
}

void AnalyticsController::Initialize() {
    if (_initializeRequested) return;  // one start per run; nothing is retried
    _initializeRequested = true;
    EnsureDrainHook();
    // The answer may arrive after this component is gone: the weak handle then yields null, while
    // the callback's shared pointer keeps the queue alive.
    engine::Weak<AnalyticsController> self(this);
    // A prompt answer is waited for on the next frame, so headless runs log from the same frame on.
    const bool prompt = sdk().answersPromptly();
    // Must come before the check starts. If Fulfil ran first, it would find the count at 0 and
    // leave it, Expect would then raise it to 1, and DrainExpected would wait forever.
    if (prompt) _mainThread->Expect();
    sdk().CheckAndFixDependenciesAsync([queue = _mainThread, self, prompt](AnalyticsDependencyStatus status) {
        // Another thread: only hand the answer over.
        auto work = [self, status] {
            if (AnalyticsController* controller = self.Get()) controller->OnDependenciesChecked(status);
        };
        // Pairs with the Expect above: Post does not lower the count, so using it for announced
        // work would block the next drain.
        if (prompt) queue->Fulfil(std::move(work));
        else queue->Post(std::move(work));
    });
}

void AnalyticsController::OnDependenciesChecked(AnalyticsDependencyStatus status) {
    const std::string name = Game::Services::analyticsDependencyStatusName(status);
    if (status != AnalyticsDependencyStatus::Available) {
        engine::Log::Error("Analytics initialization failed: " + name);
        return;
    }
    Game::Services::AnalyticsBackend& backend = world().GetSystem<Game::Services::AnalyticsBackend>();
    Game::Services::AnalyticsSdk& analytics = backend.sdk();
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserId(backend.userId());
    analytics.SetSessionTimeoutDuration(std::chrono::minutes(SESSION_TIMEOUT_MINUTES));
    _analyticsInitializedSuccessfully = true;
    engine::Log::Info("Analytics initialized successfully: " + name);
}

void AnalyticsController::LogEvent(const std::string& name) {
    if (!_analyticsInitializedSuccessfully) return;
    sdk().LogEvent(name);
}

void AnalyticsController::LogAdRevenueEvent(const std::string& platform, const std::string& format,
                                            const std::string& network, const std::string& currency, double value) {
    if (!_analyticsInitializedSuccessfully) return;
    const std::vector<AnalyticsParameter> parameters{
        {AnalyticsNames::PARAMETER_AD_PLATFORM, platform}, {AnalyticsNames::PARAMETER_AD_FORMAT, format},
        {AnalyticsNames::PARAMETER_AD_SOURCE, network},    {AnalyticsNames::PARAMETER_CURRENCY, currency},
        {AnalyticsNames::PARAMETER_VALUE, value},
    };
    // Only A to Z are lowered, whatever the locale; other bytes pass unchanged. Platform "MyAds 2"
    // gives "ad_myads 2".
    std::string platformEvent = AD_REVENUE_EVENT_PREFIX;
    for (char c : platform) platformEvent += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    Game::Services::AnalyticsSdk& analytics = sdk();
    analytics.LogEvent(AnalyticsNames::EVENT_AD_IMPRESSION, parameters);
    analytics.LogEvent(platformEvent, parameters);
}

ROOMLOCK_REGISTER_COMPONENT(AnalyticsController, [](auto& t) { t.Method("Initialize", &AnalyticsController::Initialize); });
