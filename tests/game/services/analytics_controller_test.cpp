// The analytics front end: nothing is logged before the SDK has answered its readiness check, the
// answer arrives from another thread and touches state only on the main thread, and a failed start
// keeps analytics off.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/services/analytics_backend.hpp"
#include "game/services/analytics_controller.hpp"
#include "game/services/analytics_local_sdk.hpp"
#include "services_test_support.hpp"

using Game::Services::AnalyticsBackend;
using Game::Services::AnalyticsDependencyStatus;
using Game::Services::LocalAnalyticsSdk;
using services_test::ReadJsonLines;
using services_test::RecordingAnalyticsSdk;

namespace {

// Follows the controller from Initialize, which has the SDK checked on another thread, to the
// frame that takes the answer on the main thread and lets events through. All tests but the last
// install an SDK in the world's AnalyticsBackend before calling Initialize and get the controller
// from Instance. They differ in where they place the wait for the answer, the frame and the log
// calls, because the gap between answer and frame is where events must still be refused. One test
// reads the file a local SDK writes, the others read recorded calls.
constexpr float TICK = 1.0f / 60.0f;

TEST(AnalyticsControllerTest, NothingIsWrittenBeforeTheSdkIsReady) {
    prefs_test::QuietLog quiet;
    // Declared before the world, so the folder is destroyed after it and after the SDK the world's
    // backend holds.
    prefs_test::TempFolder folder;
    engine::World world;
    auto owned = std::make_unique<LocalAnalyticsSdk>(LocalAnalyticsSdk::Options{folder.path(), {}, {}});
    LocalAnalyticsSdk* sdk = owned.get();
    world.GetSystem<AnalyticsBackend>().Install(std::move(owned), "device-42");
    const auto file = folder / LocalAnalyticsSdk::FILE_NAME;

    AnalyticsController* analytics = AnalyticsController::Instance();
    ASSERT_NE(analytics, nullptr);
    analytics->LogEvent("level_001_started");  // before consent
    // A frame before Initialize must not start analytics by itself.
    world.Step(TICK);
    analytics->Initialize();
    sdk->WaitForChecks();
    analytics->LogEvent("level_001_completed");  // answered, but not yet on the main thread
    analytics->LogAdRevenueEvent("LocalAds", "banner", "n", "USD", 0.1);
    // The file does not even exist yet: the calls so far have written nothing, not just left it
    // empty.
    EXPECT_FALSE(std::filesystem::exists(file));

    world.Step(TICK);
    EXPECT_TRUE(analytics->analyticsInitializedSuccessfully());
    analytics->LogEvent("level_002_started");
    auto lines = ReadJsonLines(file);
    // A single line proves that the earlier events were dropped and not held back until analytics
    // was ready.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "level_002_started");
    EXPECT_EQ(lines[0]["userId"], "device-42");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(sdk->sessionTimeout(), std::chrono::minutes(5));
}

TEST(AnalyticsControllerTest, TheReadinessAnswerTouchesStateOnlyOnTheMainThread) {
    engine::LogCapture log;
    engine::World world;
    auto owned = std::make_unique<RecordingAnalyticsSdk>();
    RecordingAnalyticsSdk* sdk = owned.get();
    world.GetSystem<AnalyticsBackend>().Install(std::move(owned), "device-7");
    AnalyticsController* analytics = AnalyticsController::Instance();

    analytics->Initialize();
    analytics->Initialize();  // one check per run
    // Also makes the reads below sound: the worker has finished answering before its thread id and
    // the number of checks are looked at.
    sdk->WaitForAnswer();
    EXPECT_EQ(sdk->checks, 1);
    EXPECT_NE(sdk->answerThread, std::this_thread::get_id());
    // The worker has answered; until the main thread takes the answer, nothing has changed.
    EXPECT_FALSE(analytics->analyticsInitializedSuccessfully());
    // No call that sets up the SDK may come from the worker, so the list is still empty here.
    // After the frame, every entry must carry this thread's id.
    EXPECT_TRUE(sdk->callThreads.empty());

    world.Step(TICK);
    EXPECT_TRUE(analytics->analyticsInitializedSuccessfully());
    EXPECT_TRUE(sdk->collectionEnabled);
    EXPECT_EQ(sdk->userId, "device-7");
    EXPECT_EQ(sdk->sessionTimeout, std::chrono::minutes(5));
    for (auto id : sdk->callThreads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(log.Contains("Analytics initialized successfully: Available"));
}

// A busy machine must not decide on which frame a local SDK's answer lands: the next frame waits
// for it, so a headless run logs "level_001_started" every time.
TEST(AnalyticsControllerTest, APromptAnswerIsTakenOnTheNextFrameHoweverLateTheWorkerIs) {
    engine::World world;
    auto owned = std::make_unique<RecordingAnalyticsSdk>();
    RecordingAnalyticsSdk* sdk = owned.get();
    sdk->prompt = true;
    // Far longer than the frame's 1/60 s. There is deliberately no WaitForAnswer in this test, so
    // the step below passes only if the frame itself waits for the worker.
    sdk->answerDelay = std::chrono::milliseconds(150);
    world.GetSystem<AnalyticsBackend>().Install(std::move(owned), "id");
    AnalyticsController* analytics = AnalyticsController::Instance();
    analytics->Initialize();
    // Initialize returns without having taken the answer, even from a prompt SDK; the change of
    // state is left to the frame.
    EXPECT_FALSE(analytics->analyticsInitializedSuccessfully());
    world.Step(TICK);
    EXPECT_TRUE(analytics->analyticsInitializedSuccessfully());
    analytics->LogEvent("level_001_started");
    ASSERT_EQ(sdk->events.size(), 1u);
    EXPECT_NE(sdk->answerThread, std::this_thread::get_id());

    // The desktop's own SDK is such a prompt one.
    prefs_test::TempFolder folder;
    EXPECT_TRUE(LocalAnalyticsSdk(LocalAnalyticsSdk::Options{folder.path(), {}, {}}).answersPromptly());
}

TEST(AnalyticsControllerTest, AnAnswerForAControllerThatIsGoneIsDropped) {
    engine::World world;
    auto owned = std::make_unique<RecordingAnalyticsSdk>();
    RecordingAnalyticsSdk* sdk = owned.get();
    world.GetSystem<AnalyticsBackend>().Install(std::move(owned), "id");
    AnalyticsController* analytics = AnalyticsController::Instance();
    analytics->Initialize();
    // The worker may answer before or after this line. Either way no frame has run, so the answer
    // has not been taken and must not reach the destroyed controller. `analytics` dangles from
    // here on.
    world.DestroyImmediate(&analytics->gameObject());
    // Without this wait the frame might run before there was an answer to drop, and the check
    // below would prove nothing.
    sdk->WaitForAnswer();
    world.Step(TICK);
    EXPECT_FALSE(sdk->collectionEnabled);
}

TEST(AnalyticsControllerTest, AnUnavailableSdkKeepsAnalyticsOffForTheRun) {
    // Every status gets a world, SDK and controller of its own, so a failure in one round cannot
    // hide what the next one does.
    const AnalyticsDependencyStatus statuses[] = {AnalyticsDependencyStatus::UnavailableMissing,
                                                  AnalyticsDependencyStatus::UnavailableUpdateRequired,
                                                  AnalyticsDependencyStatus::UnavailableOther};
    for (AnalyticsDependencyStatus status : statuses) {
        const std::string name = Game::Services::analyticsDependencyStatusName(status);
        SCOPED_TRACE(name);
        prefs_test::QuietLog quiet;
        engine::LogCapture log;
        engine::World world;
        auto owned = std::make_unique<RecordingAnalyticsSdk>(status);
        RecordingAnalyticsSdk* sdk = owned.get();
        world.GetSystem<AnalyticsBackend>().Install(std::move(owned), "id");
        AnalyticsController* analytics = AnalyticsController::Instance();
        analytics->Initialize();
        sdk->WaitForAnswer();
        world.Step(TICK);
        EXPECT_TRUE(log.Contains("Analytics initialization failed: " + name));
        analytics->Initialize();  // nothing is retried
        analytics->LogEvent("level_001_started");
        analytics->LogAdRevenueEvent("LocalAds", "banner", "n", "USD", 0.1);
        // The second Initialize comes after the failure was taken, and the count staying at 1
        // shows that it asked the SDK nothing.
        EXPECT_EQ(sdk->checks, 1);
        EXPECT_FALSE(sdk->collectionEnabled);
        EXPECT_TRUE(sdk->events.empty());
    }
}

TEST(AnalyticsControllerTest, InstanceFindsOrMakesTheController) {
    engine::World world;
    // There is no controller yet, so Instance makes one in the world just created, on an object
    // named after it. The tests above get their controllers the same way, which is why each
    // creates its world first.
    AnalyticsController* made = AnalyticsController::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "AnalyticsController");
    EXPECT_EQ(AnalyticsController::Instance(), made);
    EXPECT_EQ(AnalyticsController::Default.Get(), made);
    // A second one never replaces the registered instance, but it is the newest Default.
    auto& second = world.CreateObject("Second").AddComponent<AnalyticsController>();
    EXPECT_EQ(AnalyticsController::Instance(), made);
    EXPECT_EQ(AnalyticsController::Default.Get(), &second);
}

}  // namespace
