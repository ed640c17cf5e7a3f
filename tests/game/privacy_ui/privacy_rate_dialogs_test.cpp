// The consent dialog and the rating dialog in the booted scene, driven by taps and the back key:
// advertising (and with it analytics) starts only after the player agrees, a dismissed consent
// returns at the next start, an updated policy is announced once, and the rating answers are kept.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/link_opener_recording.hpp"
#include "game/progression/preferences_data.hpp"
#include "game/services/market_link_service.hpp"
#include "game/services/privacy_sync.hpp"
#include "game/services/advertising_mediation.hpp"
#include "game/services/analytics_local_sdk.hpp"
#include "game/services/privacy_consent.hpp"
#include "tests/game/integration/booted_scene_fixture.hpp"

namespace {

using Game::UI::Dialogs::PrivacyConsent;
using scene_test::UIDialog;
using Type = UIDialog::Type;

// Boots the whole scene with consent not yet given, then taps dialog buttons or presses back and
// checks three places: the dialog on screen, the advertising system and the preferences on disk. A
// further Boot stands for the next start of the game, so what must survive has to be on disk by
// then. Tests that need an earlier history write it with SetStored and boot again. Waits of a
// second let the scene settle before the dialog is examined.
class PrivacyRateDialogs : public scene_test::BootedScene {
protected:
    bool PrivacyAgreed() const override { return false; }
    bool AdvertisingStarted() { return world->GetSystem<Game::Services::AdvertisingMediation>().initialized(); }
    // Judges by the file the local SDK leaves in the test's folder, so anything written earlier in
    // the test counts too.
    bool AnalyticsWritten() {
        return std::filesystem::exists(folder.path() / Game::Services::LocalAnalyticsSdk::FILE_NAME);
    }
    // A current dialog is not enough: it must be the privacy one and active in the hierarchy. With
    // no current dialog the answer is false.
    bool ConsentOpen() {
        const UIDialog* dialog = ui().GetCurrentDialog();
        return dialog && dialog->type == Type::PrivacyPolicy && dialog->gameObject().activeInHierarchy();
    }
    bool ShowsPage(const char* tab) { return Gui(std::string("Dialogs/PrivacyDialog/") + tab).activeInHierarchy(); }
    // Flushed at once, because the Boot that follows must find the value already stored.
    void SetStored(const char* key, int value) {
        auto& prefs = world->GetSystem<engine::Preferences>();
        prefs.SetInt(key, value);
        prefs.Flush();
    }
};

TEST_F(PrivacyRateDialogs, FirstStartAsksAndAdvertisingWaitsForAgree) {
    Seconds(1.0f);
    ASSERT_TRUE(ConsentOpen());
    EXPECT_TRUE(ShowsPage("TabLocalPolicy"));
    EXPECT_FALSE(ShowsPage("TabUpdatedNotification"));
    EXPECT_FALSE(AdvertisingStarted());
    EXPECT_FALSE(AnalyticsWritten()) << "analytics ran before the player agreed";

    // Reading the policy leaves the question open.
    auto opener = std::make_unique<engine::RecordingLinkOpener>();
    // Taken before the move below, which leaves `opener` null; the recorder itself lives on in the
    // service.
    engine::RecordingLinkOpener& links = *opener;
    world->GetSystem<MarketLinkService>().SetOpener(std::move(opener));
    Tap("Dialogs/PrivacyDialog/PolicyButton");
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0], PrivacySync::URL);
    EXPECT_TRUE(ConsentOpen());
    EXPECT_FALSE(AdvertisingStarted());

    Tap("Dialogs/PrivacyDialog/AgreeButton");
    Seconds(1.0f);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(AdvertisingStarted());
    EXPECT_EQ(OnDisk(PrivacyConsent::PREFERENCES_KEY), 1);

    // Nothing is stored by hand here: the 1 written by the Agree tap has to carry over.
    Boot();
    Seconds(1.0f);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr) << "an agreed player was asked again";
    EXPECT_TRUE(AdvertisingStarted());
}

TEST_F(PrivacyRateDialogs, TheBackKeyLeavesAdvertisingOffAndTheConsentReturns) {
    Seconds(1.0f);
    ASSERT_TRUE(ConsentOpen());
    PressBack();
    Seconds(1.0f);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
    EXPECT_FALSE(AdvertisingStarted());
    // Not equal to 1, rather than equal to 0, so a key that was never written passes as well.
    EXPECT_NE(OnDisk(PrivacyConsent::PREFERENCES_KEY), 1);

    Boot();
    Seconds(1.0f);
    ASSERT_TRUE(ConsentOpen()) << "a dismissed consent did not come back";
    EXPECT_TRUE(ShowsPage("TabLocalPolicy"));
    EXPECT_FALSE(AdvertisingStarted());
}

TEST_F(PrivacyRateDialogs, AnUpdatedPolicyIsAnnouncedOnce) {
    SetStored(PrivacyConsent::PREFERENCES_KEY, 1);
    // Agreed earlier, with an update pending: this pair selects the notification page instead of
    // the policy page.
    SetStored(PrivacyConsent::PREFERENCES_UPDATED_KEY, 1);
    Boot();
    Seconds(1.0f);
    ASSERT_TRUE(ConsentOpen());
    EXPECT_TRUE(ShowsPage("TabUpdatedNotification"));
    EXPECT_FALSE(ShowsPage("TabLocalPolicy"));
    // Read while the notice is still open, so the flag is cleared by showing it and does not
    // depend on how the player closes it.
    EXPECT_EQ(OnDisk(PrivacyConsent::PREFERENCES_UPDATED_KEY), 0);

    PressBack();
    Boot();
    Seconds(1.0f);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr) << "the update notice came back";
}

// One answer: the button tapped, the preference it changes and the value expected on disk
// afterwards.
struct RateCase {
    const char* button;
    const char* key;
    int expected;
};

TEST_F(PrivacyRateDialogs, RateAnswersAreKept) {
    const RateCase cases[] = {
        {"LaterButton", Game::Data::PreferencesData::RATE_LEVEL_KEY, 30},
        {"RateButton", Game::Data::PreferencesData::RATED_KEY, 1},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.button);
        // Stored consent keeps the privacy dialog from coming up first. The two rating keys are
        // reset on each turn to values other than the expected ones (10 against 30, 0 against 1),
        // so a tap that saves nothing fails.
        SetStored(PrivacyConsent::PREFERENCES_KEY, 1);
        SetStored(Game::Data::PreferencesData::RATE_LEVEL_KEY, 10);
        SetStored(Game::Data::PreferencesData::RATED_KEY, 0);
        Boot();
        Seconds(1.0f);
        ui().ShowDialog(Type::Rate);
        Seconds(1.0f);
        ASSERT_NE(ui().GetCurrentDialog(), nullptr);
        ASSERT_EQ(ui().GetCurrentDialog()->type, Type::Rate);
        Tap(std::string("Dialogs/RateDialog/") + c.button);
        Seconds(1.0f);
        EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
        EXPECT_EQ(OnDisk(c.key), c.expected);
    }
}

}  // namespace
