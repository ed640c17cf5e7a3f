// The consent sequence at start-up: the policy check starts one frame after the consent dialog
// hands itself over, the player is asked one frame later, and advertising starts only on agreement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../services/privacy_test_pages.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "game/services/advertising_mediation.hpp"
#include "game/services/privacy_consent.hpp"
#include "game/ui/i_privacy_dialog_controller.hpp"
#include "ui_fixture.hpp"

namespace ui_manager_test {
namespace {

// The consent dialog as the sequence sees it: it records the request and keeps the completion.
struct FakeConsentDialog : UIDialog, Game::UI::IPrivacyDialogController {
    int requests = 0;
    std::function<void()> completion;
    void RequestUserAgreement(std::function<void()> callbackHandler) override {
        ++requests;
        completion = std::move(callbackHandler);
    }
};

class ConsentTest : public UITest {
protected:
    void SetUp() override { privacy_test::BypassProxies(); }

    FakeConsentDialog& AddConsentDialog(const std::string& url) {
        sync = &privacy_test::AddPrivacySync(world, url, answers);
        manager->_privacySync = sync;
        return AddDialog<FakeConsentDialog>(UIDialog::Type::PrivacyPolicy);
    }
    engine::Preferences& store() { return world.GetSystem<engine::Preferences>(); }

    privacy_test::LoopbackServer server{privacy_test::RoutePolicy};
    prefs_test::QuietLog quiet;
    PrivacySync* sync = nullptr;
    std::vector<PrivacySync::ResponseCode> answers;
    bool AdsStarted() { return world.GetSystem<Game::Services::AdvertisingMediation>().initialized(); }
};

TEST_F(ConsentTest, TheCheckStartsAFrameLaterAndThePlayerIsAskedTheFrameAfter) {
    FakeConsentDialog& dialog = AddConsentDialog(server.Url("/dated/01.03.2024"));
    manager->SetPrivacyDialogController(&dialog);  // what the dialog does before its first frame
    EXPECT_EQ(sync->runningChecks(), 0);
    Frames(1);
    EXPECT_EQ(sync->runningChecks(), 1);
    EXPECT_EQ(dialog.requests, 0);
    EXPECT_EQ(manager->GetDialogByType(UIDialog::Type::PrivacyPolicy), &dialog);  // registered in between
    Frames(1);
    EXPECT_EQ(dialog.requests, 1);
    EXPECT_FALSE(AdsStarted());  // not before the player agrees

    dialog.completion();
    EXPECT_TRUE(AdsStarted());

    // The newer published policy is remembered for the notice at the next start.
    ASSERT_TRUE(privacy_test::StepUntilChecked(world, *sync));
    EXPECT_EQ(answers, std::vector<PrivacySync::ResponseCode>{PrivacySync::ResponseCode::PrivacyUpdated});
    EXPECT_EQ(store().GetInt(Game::UI::Dialogs::PrivacyConsent::PREFERENCES_UPDATED_KEY, 0), 1);
    Frames(5);
    EXPECT_EQ(dialog.requests, 1);
}

TEST_F(ConsentTest, AnUnchangedPolicyLeavesTheUpdateFlagAlone) {
    FakeConsentDialog& dialog = AddConsentDialog(server.Url("/dated/25.05.2018"));
    manager->SetPrivacyDialogController(&dialog);
    Frames(2);
    ASSERT_TRUE(privacy_test::StepUntilChecked(world, *sync));
    EXPECT_EQ(answers, std::vector<PrivacySync::ResponseCode>{PrivacySync::ResponseCode::PrivacyNotChanged});
    EXPECT_FALSE(store().HasKey(Game::UI::Dialogs::PrivacyConsent::PREFERENCES_UPDATED_KEY));
}

TEST_F(ConsentTest, ADialogGoneBeforeItsTurnStartsNothing) {
    FakeConsentDialog& dialog = AddConsentDialog(server.Url("/dated/25.05.2018"));
    manager->SetPrivacyDialogController(&dialog);
    Frames(1);
    world.DestroyImmediate(&dialog.gameObject());
    Frames(2);
    EXPECT_FALSE(AdsStarted());
    privacy_test::StepUntilChecked(world, *sync);
}

}  // namespace
}  // namespace ui_manager_test
