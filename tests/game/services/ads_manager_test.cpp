// The advertising front end over the desktop's local ads, built from the game's own template:
// interstitial frequency, rewarded videos and their completion, the "not loaded" paths, the banner,
// and the revenue events made from impressions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_system.hpp"
#include "engine/scene/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_space.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/ads_no_ads_dialog.hpp"
#include "game/services/advertising_local_banner_ad.hpp"
#include "game/services/advertising_local_interstitial_ad.hpp"
#include "game/services/advertising_local_overlay.hpp"
#include "game/services/advertising_local_rewarded_ad.hpp"
#include "game/services/advertising_mediation.hpp"
#include "game/services/analytics_backend.hpp"
#include "game/services/analytics_controller.hpp"
#include "services_test_support.hpp"

using Game::Managers::AdsManager;
using Game::Services::AdImpression;
using Game::Services::AdPriceAccuracy;
using Game::Services::LocalBannerAd;
using Game::Services::LocalAdOverlay;
using Game::Services::LocalInterstitialAd;
using Game::Services::LocalRewardedAd;
using services_test::RecordingAnalyticsSdk;
using services_test::RecordingOverlay;

namespace {

// Drives AdsManager as built from the game's template, with a recording analytics SDK and a
// recording overlay, so that each test can read what was shown and logged. The fixture makes a new
// world, Consent starts advertising and lets analytics become ready, and Frames moves the videos
// towards their end. Requests made before Consent find advertising not started, which some tests
// use on purpose. Tests that loop over cases and need untouched counters call Build again for each
// one.
constexpr float AD_FRAME = 0.1f;

// The raw pointers own nothing: they reach into the current world and the SDK installed in it, so
// each call to Build replaces them all. A pointer copied out of the fixture must not be used after
// the next Build.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override { Build(); }

    // A fresh world with the game's advertising template; analytics records into `analytics`.
    void Build() {
        noAdsDialogs = 0;
        // Destroys the old world before the next is made. Assigning the new one directly would
        // construct it while the old one was still alive.
        worldHolder.reset();
        worldHolder = std::make_unique<engine::World>();
        engine::World& world = *worldHolder;
        world.GetSystem<engine::Screen>().SetSize(540, 960);
        auto sdk = std::make_unique<RecordingAnalyticsSdk>();
        // The pointer has to be taken before the move, because Install receives the unique_ptr
        // itself.
        analytics = sdk.get();
        world.GetSystem<Game::Services::AnalyticsBackend>().Install(std::move(sdk), "user-1");
        world.GetSystem<Game::Services::AdsNoAdsDialog>().open = [this] { ++noAdsDialogs; };

        engine::GameObject* root = engine::Instantiate(world, "templates/services/ads.json");
        ASSERT_NE(root, nullptr);
        ads = root->GetComponent<AdsManager>();
        ASSERT_NE(ads, nullptr);
        // The template's references are typed more generally than the local ads, so the casts also
        // check that the template holds the desktop versions. The tests need these types to set
        // `ready`, `duration` and `overlay`.
        rewarded = dynamic_cast<LocalRewardedAd*>(ads->m_RewardedAdObject.Get());
        interstitial = dynamic_cast<LocalInterstitialAd*>(ads->m_InterstitialAdObject.Get());
        banner = dynamic_cast<LocalBannerAd*>(ads->m_BannerAdObject.Get());
        ASSERT_TRUE(rewarded && interstitial && banner);
        // Kept before both ads are pointed at the recording overlay, so that the test of the real
        // overlay can put it back.
        localOverlay = dynamic_cast<LocalAdOverlay*>(rewarded->overlay.Get());
        ASSERT_NE(localOverlay, nullptr);
        overlay = &world.CreateObject("Overlay").AddComponent<RecordingOverlay>();
        rewarded->overlay = overlay;
        interstitial->overlay = overlay;
        // One second keeps the runs short: at 0.1 s a frame, Frames(1.5f) takes a video well past
        // its end.
        rewarded->duration = 1;
        interstitial->duration = 1;
    }

    // What the consent sequence does once the player has agreed; analytics is ready a frame later.
    void Consent() {
        ads->Initialize();
        // Waiting for the answer first makes the single frame below enough to take it. Without the
        // wait, a slow worker could leave analytics unready and the events that follow would be
        // dropped.
        analytics->WaitForAnswer();
        worldHolder->Step(AD_FRAME);
    }
    void Frames(float seconds) {
        // Runs whole frames until the time is covered, so a duration between two frames is rounded
        // up: Frames(1.05f) steps 11 times, which is 1.1 s.
        for (float t = 0; t < seconds; t += AD_FRAME) worldHolder->Step(AD_FRAME);
    }
    engine::World& world() { return *worldHolder; }

    // Declared ahead of the world, so it is destroyed after it and still there while the world is
    // torn down.
    prefs_test::QuietLog quiet;
    std::unique_ptr<engine::World> worldHolder;
    RecordingAnalyticsSdk* analytics = nullptr;
    AdsManager* ads = nullptr;
    LocalRewardedAd* rewarded = nullptr;
    LocalInterstitialAd* interstitial = nullptr;
    LocalBannerAd* banner = nullptr;
    RecordingOverlay* overlay = nullptr;
    LocalAdOverlay* localOverlay = nullptr;  // the template's own
    int noAdsDialogs = 0;
};

TEST_F(AdsTest, OneInterstitialInFiveOccasionsCountedSinceTheLastFullScreenAd) {
    // I: an occasion with an interstitial loaded, i: one with none loaded, R: a rewarded video watched,
    // Z: Initialize again. The result marks the occasions that showed one.
    struct Case {
        const char* actions;
        const char* shown;
    };
    // In the second row the count stands at 3 when the video plays, and the next interstitial
    // comes five occasions later instead of two. In the third row occasions 5 and 6 are due but
    // have nothing loaded, so the 7th shows one at once. The count starts from there, which puts
    // the following one on the 12th.
    const Case cases[] = {
        {"IIIIIIIIII", "....*....*"},
        {"IIIRIIIII", "... ....*"},      // the video starts the count again
        {"IIIIiiIIIIII", "......*....*"},  // not loaded when due: the count goes on
        {"IIIZIIIII", "... ....*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actions);
        Build();
        Consent();
        std::string shown;
        for (const char* a = c.actions; *a; ++a) {
            switch (*a) {
                case 'I':
                case 'i':
                    interstitial->ready = *a == 'I';
                    ads->ShowInterstitial();
                    shown += interstitial->showing() ? '*' : '.';
                    // Closed after each occasion, so that `showing()` answers for the next
                    // occasion alone and not for an ad left up from this one.
                    interstitial->Close();
                    break;
                case 'R':
                    ads->ShowRewardedVideo([](bool) {});
                    Frames(1.5f);
                    shown += ' ';
                    break;
                case 'Z':
                    ads->Initialize();
                    shown += ' ';
                    break;
            }
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(AdsTest, RewardedVideoGrantsOnlyWhenWatchedToTheEnd) {
    Consent();
    std::vector<bool> first, second;
    ads->ShowRewardedVideo([&](bool granted) { first.push_back(granted); });
    ASSERT_TRUE(overlay->up);
    EXPECT_EQ(overlay->shown.back(), Game::Services::AD_TYPE_REWARDED);
    Frames(0.5f);
    EXPECT_GT(overlay->lastCountdown, 0.0f);
    EXPECT_LT(overlay->lastCountdown, 1.0f);
    overlay->PressClose();  // left early
    EXPECT_FALSE(overlay->up);
    Frames(2);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(ads->rewardedCompletionPending());  // pending until the next request replaces it

    ads->ShowRewardedVideo([&](bool granted) { second.push_back(granted); });
    // Nine frames make 0.9 s of a 1 s video, just short of the grant. The five frames after them
    // pass the end.
    Frames(0.9f);
    EXPECT_TRUE(second.empty());
    Frames(0.5f);
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_FALSE(overlay->up);
    // Frames after the end must not grant a second time, nor bring back the completion that was
    // replaced.
    Frames(2);
    EXPECT_EQ(second, std::vector<bool>{true});
    EXPECT_TRUE(first.empty());
    EXPECT_FALSE(ads->rewardedCompletionPending());

    // The template's reward wiring is the only way to a grant: a stray call has nothing to complete.
    ads->RewardedOnComplete();
    EXPECT_EQ(second, std::vector<bool>{true});
}

TEST_F(AdsTest, TheDesktopOverlayCountsDownAndItsCloseButtonEndsTheVideoEarly) {
    // Puts the template's overlay back before anything is shown, since the fixture had swapped it
    // for the recording one.
    rewarded->overlay = localOverlay;
    rewarded->duration = 3;
    Consent();
    int granted = 0;
    ads->ShowRewardedVideo([&](bool) { ++granted; });
    ASSERT_TRUE(localOverlay->isUp());
    EXPECT_EQ(localOverlay->titleText()->text(), "A short video pays for your reward");
    EXPECT_EQ(localOverlay->countdownText()->text(), "3");
    // Eleven frames are 1.1 s, so about 1.9 s of the 3 are left and the text reads 2.
    Frames(1.05f);
    EXPECT_EQ(localOverlay->countdownText()->text(), "2");

    // Press and release are injected together and handled by the one frame that follows. That
    // frame also moves the video on by 0.1 s.
    auto tap = [&](engine::Vec2 p) {
        auto& input = world().GetSystem<engine::InputSystem>();
        input.InjectPointerDown(p);
        input.InjectPointerUp(p);
        world().Step(AD_FRAME);
    };
    tap({270, 480});  // the backdrop: nothing happens
    EXPECT_TRUE(localOverlay->isUp());
    // The tap point comes from the button's own layout, so the test does not depend on where the
    // overlay places it. The cast is needed because the centre is worked out from a RectTransform.
    engine::Vec2 close;
    auto* closeRect = dynamic_cast<engine::RectTransform*>(&localOverlay->closeButton()->transform());
    ASSERT_TRUE(closeRect && engine::ScreenCenterOf(*closeRect, close));
    tap(close);
    EXPECT_FALSE(localOverlay->isUp());
    EXPECT_FALSE(rewarded->showing());
    // Longer than what was left of the video: if a closed video went on counting, its grant would
    // show up here.
    Frames(3);
    EXPECT_EQ(granted, 0);

    ads->ShowRewardedVideo([&](bool) { ++granted; });
    Frames(3.1f);
    EXPECT_FALSE(localOverlay->isUp());
    EXPECT_EQ(granted, 1);
}

// Close leaves the first video early, so its completion is still pending when the second request
// comes. A request without a completion has to clear it all the same, or the end of the skip's
// video would grant the reward of the video that was left.
TEST_F(AdsTest, AVideoWithoutCompletionDropsTheOneLeftPending) {
    Consent();
    int stale = 0;
    ads->ShowRewardedVideo([&](bool) { ++stale; });
    rewarded->Close();
    ads->ShowRewardedVideo();  // a level skip: does not wait for the result
    EXPECT_FALSE(ads->rewardedCompletionPending());
    Frames(1.5f);
    EXPECT_EQ(stale, 0);
}

TEST_F(AdsTest, ACompletionMayAskForTheNextVideo) {
    Consent();
    std::vector<std::string> calls;
    // The inner request is made while the outer completion is still running. The pending
    // completion therefore has to be taken out before it is called: clearing it afterwards would
    // wipe out "second" as well.
    ads->ShowRewardedVideo([&](bool) {
        calls.push_back("first");
        ads->ShowRewardedVideo([&](bool) { calls.push_back("second"); });
    });
    Frames(1.5f);
    // The first video ends after about 1 s of the 1.5, so the second has played for only half a
    // second and has not granted yet.
    ASSERT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(rewarded->showing());
    EXPECT_TRUE(ads->rewardedCompletionPending());
    Frames(1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AdsTest, NothingLoadedMeansNoVideoAndTheNoAdsDialogForHints) {
    struct Case {
        const char* name;
        bool consent;
        bool ready;
    };
    // Each case lacks one condition only: the first has a video ready but advertising not started,
    // the second has started but has nothing loaded.
    const Case cases[] = {{"before consent", false, true}, {"no video loaded", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        if (c.consent) Consent();
        rewarded->ready = c.ready;
        interstitial->ready = c.ready;
        for (int i = 0; i < 3; ++i) ads->ShowInterstitial();
        EXPECT_FALSE(ads->IsRewardedVideoLoaded());

        bool called = false;
        ads->ShowRewardedVideo([&](bool) { called = true; });
        EXPECT_EQ(noAdsDialogs, 1);
        EXPECT_FALSE(ads->rewardedCompletionPending());
        ads->ShowRewardedVideo();  // a skip without a video: nothing, not even the dialog
        EXPECT_EQ(noAdsDialogs, 1);
        EXPECT_EQ(ads->showAdsEventsCounter(), 3);  // nothing was shown, so nothing started the count again

        // Takes the count from 3 to 8, past the fifth occasion where an interstitial is due. The
        // empty overlay then shows that the missing ad or the missing start holds it back, and not
        // the count.
        for (int i = 0; i < 5; ++i) ads->ShowInterstitial();
        Frames(2);
        EXPECT_FALSE(called);
        EXPECT_TRUE(overlay->shown.empty());
        EXPECT_TRUE(analytics->events.empty());
    }
}

TEST_F(AdsTest, WithoutANoAdsDialogTheRequestIsLogged) {
    // Consent is not given in this test, so there is no video to show and the request would go to
    // the dialog. With `open` cleared, the log line is the only trace it leaves.
    world().GetSystem<Game::Services::AdsNoAdsDialog>().open = nullptr;
    engine::LogCapture log;
    ads->ShowRewardedVideo([](bool) {});
    EXPECT_TRUE(log.Contains("No rewarded video loaded"));
}

// ShowBanner is called once, before consent, and only activates the object. The banner appears by
// itself on a frame after advertising has started, with no second request. Hiding works at once,
// with no frame in between.
TEST_F(AdsTest, BannerShowsWhileItsObjectIsActiveOnceAdvertisingHasStarted) {
    engine::LogCapture log;
    ads->ShowBanner();
    EXPECT_TRUE(banner->gameObject().activeSelf());
    world().Step(AD_FRAME);
    EXPECT_FALSE(banner->IsShowing());  // no consent yet
    Consent();
    world().Step(AD_FRAME);
    EXPECT_TRUE(banner->IsShowing());
    EXPECT_TRUE(log.Contains("Banner shown"));
    ads->HideBanner();
    EXPECT_FALSE(banner->gameObject().activeSelf());
    EXPECT_FALSE(banner->IsShowing());
    EXPECT_TRUE(log.Contains("Banner hidden"));
}

TEST_F(AdsTest, PaidImpressionsBecomeTwoRevenueEvents) {
    struct Case {
        AdPriceAccuracy accuracy;
        double cpm;
        bool logged;
    };
    // Accuracy alone decides whether an impression is logged: the undisclosed one has the same CPM
    // as the precise one and still leaves no event.
    const Case cases[] = {
        {AdPriceAccuracy::Precise, 2.5, true},
        {AdPriceAccuracy::Estimated, 1.0, true},
        {AdPriceAccuracy::Undisclosed, 2.5, false},
    };
    Consent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cpm);
        analytics->events.clear();
        ads->OnAdImpression(AdImpression{c.accuracy, "interstitial", "SomeNetwork", c.cpm});
        if (!c.logged) {
            EXPECT_TRUE(analytics->events.empty());
            continue;
        }
        // One impression gives a general event and one named after the platform in lower case, so
        // LocalAds becomes ad_localads. Both carry the same five parameters in the same order,
        // which the reads by index below rely on.
        ASSERT_EQ(analytics->events.size(), 2u);
        EXPECT_EQ(analytics->events[0].name, "ad_impression");
        EXPECT_EQ(analytics->events[1].name, "ad_localads");
        for (const auto& event : analytics->events) {
            const auto& p = event.parameters;
            ASSERT_EQ(p.size(), 5u);
            std::vector<std::string> names;
            for (const auto& parameter : p) names.push_back(parameter.name);
            EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_format", "ad_source", "currency", "value"}));
            EXPECT_EQ(std::get<std::string>(p[0].value), "LocalAds");
            EXPECT_EQ(std::get<std::string>(p[1].value), "interstitial");
            EXPECT_EQ(std::get<std::string>(p[2].value), "SomeNetwork");
            EXPECT_EQ(std::get<std::string>(p[3].value), "USD");
            // CPM is the price of a thousand impressions, and nine tenths of one impression's
            // share is reported: 2.5 / 1000 * 0.9 = 0.00225. The doubles are compared exactly, so
            // the order of the operations matters here.
            EXPECT_EQ(std::get<double>(p[4].value), c.cpm / 1000 * 0.9);
        }
    }
}

TEST_F(AdsTest, LocalAdsReportTheirImpressionsWithTheConfiguredPlatform) {
    ads->mediationPlatform = "DeskMediation";
    Consent();
    for (int i = 0; i < 5; ++i) ads->ShowInterstitial();
    ads->ShowRewardedVideo([](bool) {});
    overlay->PressClose();  // an impression counts even when the video is left early

    // Two impressions with two events each: the fifth interstitial occasion gives events 0 and 1,
    // the video gives 2 and 3.
    ASSERT_EQ(analytics->events.size(), 4u);
    EXPECT_EQ(analytics->events[1].name, "ad_deskmediation");
    EXPECT_EQ(std::get<std::string>(analytics->events[0].parameters[1].value), "interstitial");
    EXPECT_EQ(std::get<double>(analytics->events[0].parameters[4].value), LocalInterstitialAd::DEFAULT_CPM / 1000 * 0.9);
    EXPECT_EQ(std::get<std::string>(analytics->events[2].parameters[1].value), "rewarded_video");
    EXPECT_EQ(std::get<double>(analytics->events[2].parameters[4].value), LocalRewardedAd::DEFAULT_CPM / 1000 * 0.9);
}

TEST_F(AdsTest, ImpressionsBeforeAnalyticsIsReadyAreDropped) {
    // These are the steps of Consent without its last frame, which leaves analytics in the gap
    // between answer and readiness. The frame comes after the impression, so an impression that
    // had been queued instead of dropped would appear in the events.
    ads->Initialize();
    analytics->WaitForAnswer();  // answered, but not yet handed to the main thread
    ads->OnAdImpression(AdImpression{AdPriceAccuracy::Precise, "banner", "n", 1.0});
    world().Step(AD_FRAME);
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
