// The rating dialog's flow over the desktop review client: preparing before it shows, rating with
// its fallback to the store page, and "Later"; what is saved and which links open.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/link_opener_recording.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/world.hpp"
#include "game/managers/game_manager.hpp"
#include "game/services/market_link_service.hpp"
#include "game/services/rate_review_flow.hpp"
#include "game/services/review_service.hpp"

using Game::ReviewService;
using Game::Managers::GameManager;
using Game::UI::Dialogs::RateReviewFlow;

namespace {

// Drives RateReviewFlow through its routines, Prepare and Rate, and its plain call Later, against
// a recording link opener and preferences in a temporary folder. StartRoutine runs a routine up to
// its first wait, and stepping the world brings the review client's answers, so checks made before
// a Step show what happens inside the call and those after it show the outcome. Prepare leaves a
// review in the flow, Rate uses it up or falls back to the store page, and both Rate and Later
// save through the GameManager's preferences data.
constexpr const char* STORE_PAGE = "market://details?id=com.quenlow.brimvault2";

class RateReviewFlowTest : public ::testing::Test {
protected:
    // The store is opened before the GameManager is added, so the manager works on the temporary
    // folder. The opener's raw pointer is taken before the move because MarketLinkService owns it
    // afterwards; it is good only while the service keeps that opener.
    RateReviewFlowTest() {
        auto& store = world.GetSystem<engine::Preferences>();
        store.Open(folder.path());
        auto recording = std::make_unique<engine::RecordingLinkOpener>();
        links = recording.get();
        world.GetSystem<MarketLinkService>().SetOpener(std::move(recording));
        manager = &world.CreateObject("GameManager").AddComponent<GameManager>();
        host = &world.CreateObject("RoutineHost").AddComponent<engine::Component>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    }
    // What the next run would load: -1 for no key.
    int OnDisk(const char* key) const {
        engine::PreferenceStore store;
        store.Open(folder.path());
        return store.GetInt(key, -1);
    }

    // Declared before the world and so destroyed after it: the folder still exists while the
    // world's systems shut down.
    prefs_test::TempFolder folder;
    prefs_test::QuietLog quiet;
    engine::World world;
    engine::RecordingLinkOpener* links = nullptr;
    GameManager* manager = nullptr;
    // Routines run on this plain component rather than on the flow, which lets a test end the flow
    // and the host separately.
    engine::Component* host = nullptr;
};

TEST_F(RateReviewFlowTest, TheDialogShowsOnlyWhenTheStorePreparedAReview) {
    for (bool failRequest : {false, true}) {
        SCOPED_TRACE(failRequest ? "refused" : "prepared");
        world.GetSystem<ReviewService>().desktopSettings.failRequest = failRequest;
        RateReviewFlow flow(world);
        int shown = 0;
        engine::StartRoutine(*host, flow.Prepare([&] { ++shown; }));
        EXPECT_EQ(shown, 0) << "the store answers later, never inside the call";
        Step(2);
        EXPECT_EQ(shown, failRequest ? 0 : 1);
        EXPECT_EQ(flow.hasPreparedReview(), !failRequest);
        EXPECT_TRUE(links->opened.empty());
        EXPECT_EQ(OnDisk("Game.Rated"), -1) << "nothing saved";
    }
}

// The desktop review itself opens the store page, so a working launch records one link. If the
// system refuses that link, the launch counts as failed and the fallback tries again, which gives
// two entries; the opener records refused attempts too.
TEST_F(RateReviewFlowTest, RatingCountsWhateverTheLaunchDoes) {
    struct Case {
        const char* name;
        bool prepare;
        bool failLaunch;
        bool opens;  // what the system answers when a link is handed to it
        std::vector<std::string> opened;
        bool fallback;  // the store page was opened because the launch failed
    };
    const Case cases[] = {
        {"the review runs", true, false, true, {STORE_PAGE}, false},
        {"the launch fails", true, true, true, {STORE_PAGE}, true},
        {"the desktop review cannot open the page", true, false, false, {STORE_PAGE, STORE_PAGE}, true},
        {"nothing was prepared", false, false, true, {STORE_PAGE}, true},
        {"the launch fails and no page opens", true, true, false, {STORE_PAGE}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log(engine::LogLevel::Info);
        links->opened.clear();
        links->succeed = c.opens;
        // The cases share one manager and folder; without this reset the rating left by one case
        // would satisfy the checks of the next.
        manager->GetPreferencesData().rated = false;
        manager->ApplyDataChanges();
        world.GetSystem<ReviewService>().desktopSettings.failLaunch = c.failLaunch;
        RateReviewFlow flow(world);
        if (c.prepare) {
            engine::StartRoutine(*host, flow.Prepare({}));
            Step(2);
            ASSERT_TRUE(flow.hasPreparedReview());
        }

        int closed = 0;
        engine::StartRoutine(*host, flow.Rate([&] { ++closed; }));
        // The flow is busy as soon as the routine starts, even with nothing prepared, while the
        // dialog stays open until the launch has answered.
        EXPECT_TRUE(flow.launching());
        EXPECT_EQ(closed, 0);
        Step(2);
        EXPECT_FALSE(flow.launching());
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(flow.hasPreparedReview()) << "a review is launched once";
        EXPECT_EQ(links->opened, c.opened);
        // The links alone can't tell a review that ran from a failed launch, as both give one
        // store page; the log line can.
        EXPECT_EQ(log.Contains("opening the store page"), c.fallback);
        EXPECT_TRUE(manager->GetPreferencesData().rated);
        EXPECT_EQ(OnDisk("Game.Rated"), 1) << "saved and flushed";
        EXPECT_EQ(OnDisk("Game.RateLevel"), 10) << "the offer level is left alone";
    }
}

TEST_F(RateReviewFlowTest, LaterClosesThenMovesTheOfferOnAndSaves) {
    RateReviewFlow flow(world);
    std::vector<int> levelAtClose;
    // The callback reads the level while the dialog closes and still finds 10; only then does
    // Later raise it by 20 and save, so two calls give 30 and 50.
    flow.Later([&] { levelAtClose.push_back(manager->GetPreferencesData().rateLevel); });
    EXPECT_EQ(levelAtClose, std::vector<int>{10});
    EXPECT_EQ(OnDisk("Game.RateLevel"), 30);
    EXPECT_EQ(OnDisk("Game.Rated"), 0);
    flow.Later({});
    EXPECT_EQ(OnDisk("Game.RateLevel"), 50);
    EXPECT_TRUE(links->opened.empty());
}

TEST_F(RateReviewFlowTest, ASecondTapDuringALaunchDoesNothing) {
    RateReviewFlow flow(world);
    engine::StartRoutine(*host, flow.Prepare({}));
    Step(2);
    int closed = 0;
    engine::StartRoutine(*host, flow.Rate([&] { ++closed; }));
    // Starts while the first launch is still waiting. Its callback must never run and it must not
    // open a second page, so both counts below stay at one.
    engine::StartRoutine(*host, flow.Rate([&] { ++closed; }));
    Step(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(links->opened, std::vector<std::string>{STORE_PAGE});
}

TEST_F(RateReviewFlowTest, RunningRoutinesOutliveTheFlowAndStopWithTheirHost) {
    int shown = 0;
    int closed = 0;
    {
        // The flow ends with this block, before the store has answered, so the routine can't rely
        // on the flow object still being there when it goes on.
        RateReviewFlow flow(world);
        engine::StartRoutine(*host, flow.Prepare([&] { ++shown; }));
    }
    Step(2);
    EXPECT_EQ(shown, 1) << "the dialog object is gone, the prepared review still arrives";

    auto flow = std::make_unique<RateReviewFlow>(world);
    engine::StartRoutine(*host, flow->Rate([&] { ++closed; }));
    // Deactivating the host is what stops the routine; as the first half shows, destroying the
    // flow alone would not.
    host->gameObject().SetActive(false);  // the dialog closes while the review runs
    flow.reset();
    Step(2);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(OnDisk("Game.Rated"), -1) << "an interrupted launch is no answer";
}

TEST_F(RateReviewFlowTest, AnotherReviewClientCanBeInstalled) {
    // The store client of another platform, reduced to what the flow sees.
    class RefusingManager final : public Game::IReviewManager {
    public:
        std::shared_ptr<Game::ReviewFlowRequest> RequestReviewFlow() override {
            auto request = std::make_shared<Game::ReviewFlowRequest>();
            // The request has failed before it is returned, so Prepare finds its answer without
            // waiting for a frame.
            request->Fail("");
            return request;
        }
        std::shared_ptr<Game::ReviewFlowLaunch> LaunchReviewFlow(std::shared_ptr<Game::ReviewInfo>) override {
            auto launch = std::make_shared<Game::ReviewFlowLaunch>();
            launch->Complete("no store on this device");
            return launch;
        }
    };
    // Installed before the flow is created and before this test uses the review service, so the
    // desktop client never comes into play.
    world.GetSystem<ReviewService>().SetFactory([](engine::World&) { return std::make_unique<RefusingManager>(); });
    RateReviewFlow flow(world);
    int shown = 0;
    int closed = 0;
    engine::StartRoutine(*host, flow.Prepare([&] { ++shown; }));
    EXPECT_EQ(shown, 0) << "an answer that is already there goes on at once, and is a refusal";
    engine::StartRoutine(*host, flow.Rate([&] { ++closed; }));
    // No Step is needed: with no answer to wait for, Rate runs to its end inside StartRoutine.
    // This client opens no links, so the one recorded comes from the fallback.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(links->opened, std::vector<std::string>{STORE_PAGE});
    EXPECT_EQ(OnDisk("Game.Rated"), 1);
}

}  // namespace
