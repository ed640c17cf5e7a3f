// The menu's link buttons on desktop, tapped as a player would: a link that cannot be opened says
// so, Rate opens the store's web page rather than a store-app link, and a promotional button with
// no link to offer is not shown at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../integration/booted_scene_fixture.hpp"
#include "engine/platform/link_opener_recording.hpp"
#include "engine/ui/text.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/services/market_link.hpp"
#include "game/services/market_link_service.hpp"
#include "game/ui/ui_notifications.hpp"

namespace {

using namespace scene_test;
using Game::UI::UINotifications;

class MenuLinksTest : public BootedScene {
protected:
    void SetUp() override {
        BootedScene::SetUp();
        if (HasFatalFailure()) return;
        auto owned = std::make_unique<engine::RecordingLinkOpener>();
        opener = owned.get();
        auto& links = world->GetSystem<MarketLinkService>();
        links.SetOpener(std::move(owned));
        links.SetWebStorePage(UIMarketLink::WEB_STORE_PAGE);
    }

    // The texts of the notification labels on the screen now.
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        for (engine::Transform* child : Gui("Notifications").transform().children())
            if (child->gameObject().activeInHierarchy())
                if (auto* text = child->gameObject().GetComponent<engine::Text>()) out.push_back(text->text());
        return out;
    }

    engine::RecordingLinkOpener* opener = nullptr;
};

TEST_F(MenuLinksTest, ALinkThatCannotBeOpenedShowsANotice) {
    const std::string notice = Game::Managers::LanguageManager::Instance()->GetValue(UINotifications::LINK_FAILED_KEY);
    ASSERT_NE(notice, "-") << "the notice is in the language tables";
    for (const char* button : {"Screens/MenuScreen/Links/PrivacyButton/Button", "Screens/MenuScreen/Links/RateButton/Button"}) {
        SCOPED_TRACE(button);
        opener->succeed = false;  // no browser here
        Tap(button);
        EXPECT_EQ(Notices(), std::vector<std::string>{notice});
        Seconds(UINotifications::LINK_NOTICE_TIME - 0.5f);
        EXPECT_EQ(Notices().size(), 1u) << "still there to be read";
        Seconds(1.0f);
        EXPECT_TRUE(Notices().empty());
    }
    // A link that opens says nothing.
    opener->succeed = true;
    Tap("Screens/MenuScreen/Links/PrivacyButton/Button");
    EXPECT_TRUE(Notices().empty());
}

TEST_F(MenuLinksTest, RateOpensTheStoresWebPage) {
    Tap("Screens/MenuScreen/Links/RateButton/Button");
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(opener->opened[0],
              std::string(UIMarketLink::WEB_STORE_PAGE) + "id=" + UIMarketLink::STORE_ID + "&referrer=utm_source%3Dmenu_rate");
    // Other links go as they are.
    EXPECT_EQ(world->GetSystem<MarketLinkService>().Resolve("mailto:help@roomlock.example"), "mailto:help@roomlock.example");
}

TEST_F(MenuLinksTest, APromotionWithoutALinkIsHiddenAndTheRowStaysCentred) {
    EXPECT_FALSE(Gui("Screens/MenuScreen/Links/MoreGamesButton").activeSelf());
    std::vector<float> xs;
    for (engine::Transform* child : Gui("Screens/MenuScreen/Links").transform().children())
        if (child->gameObject().activeSelf())
            xs.push_back(child->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x);
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs.front(), -xs.back(), 0.01f);
    for (size_t i = 2; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 0.01f) << "evenly spread";
}

}  // namespace
