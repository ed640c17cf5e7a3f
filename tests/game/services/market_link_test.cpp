// Store links: their form, the promotional button, and that links go only through the link opener.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/input/pointer_event_data.hpp"
#include "engine/platform/link_opener_recording.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/services/market_link.hpp"
#include "game/services/market_link_service.hpp"

namespace {

// The equals sign after utm_source is written as %3D, so the source and its tag together form the
// single value of the referrer parameter.
TEST(MarketLinkTest, LinkForms) {
    EXPECT_EQ(UIMarketLink::StorePageLink(UIMarketLink::STORE_ID), "market://details?id=com.quenlow.brimvault2");
    EXPECT_EQ(UIMarketLink::ReferralLink("com.example.puzzles", "roomlock_menu"),
              "market://details?id=com.example.puzzles&referrer=utm_source%3Droomlock_menu");
    // The tag goes in as configured: the template has escaped it already.
    EXPECT_EQ(UIMarketLink::ReferralLink("a.b", "menu%26more"), "market://details?id=a.b&referrer=utm_source%3Dmenu%26more");
}

// Each case gets its own world and a recording opener, so no link leaves the test. An empty bundle
// id is refused by the button, a tag with a blank by the opener.
TEST(MarketLinkTest, AClickOpensTheReferralLinkThroughTheOpener) {
    prefs_test::QuietLog quiet;
    struct Case {
        const char* bundleId;
        const char* utmSource;
        std::vector<std::string> opened;  // what reached the system
        bool result;
        // Null means that the case expects no particular message.
        const char* logged;
    };
    const Case cases[] = {
        {"com.example.puzzles", "menu", {"market://details?id=com.example.puzzles&referrer=utm_source%3Dmenu"}, true, nullptr},
        {"", "menu", {}, false, "has no bundle id"},
        {"com.example.puzzles", "bad tag", {}, false, "Link not opened"},  // the opener's check refuses blanks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bundleId) + " / " + c.utmSource);
        engine::LogCapture log(engine::LogLevel::Warning);
        engine::World world;
        auto opener = std::make_unique<engine::RecordingLinkOpener>();
        // Taken before the opener is moved into the service, which owns it from then on.
        engine::RecordingLinkOpener* links = opener.get();
        world.GetSystem<MarketLinkService>().SetOpener(std::move(opener));
        auto& button = world.CreateObject("MoreGames").AddComponent<UIMarketLink>();
        button.bundleId = c.bundleId;
        button.utmSource = c.utmSource;
        // Filled in to show that it has no part in the link: the expected links carry only
        // bundleId.
        button.bundleIdIOS = "1234567890";

        button.OnPointerClick(engine::PointerEventData{});
        // Checked before Open is called, since a successful Open would add a second link to the
        // list.
        EXPECT_EQ(links->opened, c.opened);
        EXPECT_EQ(button.Open(), c.result);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << ::testing::PrintToString(log.Lines());
        }
    }
}

// The bundle id is valid, so the missing opener is the only reason left for the refusal. The
// button must report false and log it.
TEST(MarketLinkTest, WithoutAnOpenerNothingOpens) {
    prefs_test::QuietLog quiet;
    engine::LogCapture log(engine::LogLevel::Warning);
    engine::World world;
    auto& button = world.CreateObject("MoreGames").AddComponent<UIMarketLink>();
    button.bundleId = "com.example.puzzles";
    EXPECT_FALSE(button.Open());
    EXPECT_TRUE(log.Contains("no link opener"));
}

}  // namespace
