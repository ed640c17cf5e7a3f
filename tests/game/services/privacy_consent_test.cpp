// The consent decision: which page the dialog shows, when the completion (advertising start-up)
// runs, and what is saved; then the whole sequence over several starts with a real policy server.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/services/privacy_consent.hpp"
#include "game/services/privacy_sync.hpp"
#include "privacy_test_pages.hpp"

using Game::UI::Dialogs::PrivacyConsent;
using Page = PrivacyConsent::Page;
using ConsentState = PrivacyConsent::State;
using Code = PrivacySync::ResponseCode;

namespace {

constexpr const char* AGREE_KEY = PrivacyConsent::PREFERENCES_KEY;
constexpr const char* UPDATED_KEY = PrivacyConsent::PREFERENCES_UPDATED_KEY;

// What another run would read from the disk; -1 for no key.
int OnDisk(const std::filesystem::path& folder, const char* key) {
    engine::PreferenceStore store;
    store.Open(folder);
    return store.GetInt(key, -1);
}

const char* PageName(Page page) {
    switch (page) {
        case Page::None: return "none";
        case Page::LocalPolicy: return "consent page";
        case Page::UpdatedNotification: return "update notice";
    }
    return "?";
}

TEST(PrivacyConsentTest, DecisionTable) {
    enum class Action { Agree, Back, None };
    struct Case {
        int agree;    // stored before; -1: no key
        int updated;  // stored before; -1: no key
        Action action;
        Page page;
        int runsAtRequest;  // completions run by RequestUserAgreement itself
        int runsInAll;
        int agreeAfter;  // on disk; -1: no key
        int updatedAfter;
        ConsentState state;
    };
    const Case cases[] = {
        // Never agreed: the consent page, whatever the update flag says; the flag waits.
        {-1, -1, Action::Agree, Page::LocalPolicy, 0, 1, 1, -1, ConsentState::Agreed},
        {-1, -1, Action::Back, Page::LocalPolicy, 0, 0, -1, -1, ConsentState::Dismissed},
        {0, 0, Action::Agree, Page::LocalPolicy, 0, 1, 1, 0, ConsentState::Agreed},
        {0, 1, Action::Agree, Page::LocalPolicy, 0, 1, 1, 1, ConsentState::Agreed},
        {-1, 1, Action::Back, Page::LocalPolicy, 0, 0, -1, 1, ConsentState::Dismissed},
        // Agreed, nothing new: no dialog, the completion at once.
        {1, -1, Action::None, Page::None, 1, 1, 1, -1, ConsentState::NotNeeded},
        {1, 0, Action::None, Page::None, 1, 1, 1, 0, ConsentState::NotNeeded},
        {5, 0, Action::None, Page::None, 1, 1, 5, 0, ConsentState::NotNeeded},  // any non-zero value is agreement
        // Agreed with a pending update: the notice, and the flag is cleared as it opens.
        {1, 1, Action::Agree, Page::UpdatedNotification, 0, 1, 1, 0, ConsentState::Agreed},
        {1, 1, Action::Back, Page::UpdatedNotification, 0, 0, 1, 0, ConsentState::Dismissed},
        {1, 3, Action::Back, Page::UpdatedNotification, 0, 0, 1, 0, ConsentState::Dismissed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("agree " + std::to_string(c.agree) + ", updated " + std::to_string(c.updated) + ", " +
                     (c.action == Action::Agree ? "Agree" : c.action == Action::Back ? "Back" : "no dialog"));
        prefs_test::TempFolder folder;
        engine::World world;
        auto& store = world.GetSystem<engine::Preferences>();
        store.Open(folder.path());
        if (c.agree >= 0) store.SetInt(AGREE_KEY, c.agree);
        if (c.updated >= 0) store.SetInt(UPDATED_KEY, c.updated);
        store.Flush();

        PrivacyConsent consent(store);
        EXPECT_EQ(consent.state(), ConsentState::Idle);
        int runs = 0;
        const Page page = consent.RequestUserAgreement([&] { ++runs; });
        EXPECT_EQ(page, c.page) << PageName(page);
        EXPECT_EQ(consent.page(), c.page);
        EXPECT_EQ(runs, c.runsAtRequest);
        if (c.page == Page::UpdatedNotification) {
            EXPECT_EQ(OnDisk(folder.path(), UPDATED_KEY), 0) << "cleared and saved before the player sees the notice";
        }
        if (c.action == Action::Agree) consent.Agree();
        if (c.action == Action::Back) consent.Dismiss();

        EXPECT_EQ(runs, c.runsInAll);
        EXPECT_EQ(consent.state(), c.state);
        EXPECT_EQ(OnDisk(folder.path(), AGREE_KEY), c.agreeAfter);
        EXPECT_EQ(OnDisk(folder.path(), UPDATED_KEY), c.updatedAfter);
    }
}

TEST(PrivacyConsentTest, AgreeSavesThenClosesThenCompletesAndCompletesOnce) {
    prefs_test::TempFolder folder;
    engine::World world;
    auto& store = world.GetSystem<engine::Preferences>();
    store.Open(folder.path());
    PrivacyConsent consent(store);
    std::vector<std::string> steps;
    ASSERT_EQ(consent.RequestUserAgreement([&] { steps.push_back("completion"); }), Page::LocalPolicy);

    consent.Agree([&] { steps.push_back("close, agreement on disk: " + std::to_string(OnDisk(folder.path(), AGREE_KEY))); });
    EXPECT_EQ(steps, (std::vector<std::string>{"close, agreement on disk: 1", "completion"}));
    consent.Agree();  // a second tap while the dialog closes
    EXPECT_EQ(steps.size(), 2u) << "advertising starts once";

    // Back after the dialog has gone changes nothing.
    consent.Dismiss();
    EXPECT_EQ(consent.state(), ConsentState::Agreed);
}

TEST(PrivacyConsentTest, OnlyANewerPolicyLeavesANoticeForTheNextStart) {
    const std::pair<Code, int> cases[] = {
        {Code::PrivacyUpdated, 1}, {Code::PrivacyNotChanged, -1}, {Code::VersionNotFound, -1}, {Code::NetworkError, -1}};
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(PrivacySync::ResponseCodeName(code));
        prefs_test::TempFolder folder;
        engine::World world;
        auto& store = world.GetSystem<engine::Preferences>();
        store.Open(folder.path());
        PrivacyConsent::OnPrivacyResponse(store, code);
        EXPECT_EQ(OnDisk(folder.path(), UPDATED_KEY), expected);
    }
}

// Start after start, as the screen manager runs it: the check with its handler, then the decision
// in the same start (before the page answers), then the player's choice.
TEST(PrivacyConsentTest, ConsentAcrossStarts) {
    privacy_test::BypassProxies();
    prefs_test::QuietLog quiet;
    privacy_test::LoopbackServer server{privacy_test::RoutePolicy};
    test::RefusingPort refusing;
    const std::string offline = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    const std::string published = server.Url("/dated/01.03.2024");

    enum class Choice { Agree, Back, None };
    struct Start {
        std::string url;
        Page page;
        Choice choice;
        bool advertising;
        const char* dateAfter;
        int updatedAfter;
    };
    const Start starts[] = {
        {offline, Page::LocalPolicy, Choice::Back, false, "25.05.2018", -1},  // leaves: asked again next time
        {offline, Page::LocalPolicy, Choice::Agree, true, "25.05.2018", -1},
        {published, Page::None, Choice::None, true, "01.03.2024", 1},  // the newer policy is found after the decision
        {published, Page::UpdatedNotification, Choice::Back, false, "01.03.2024", 0},  // told once, even when left
        {published, Page::None, Choice::None, true, "01.03.2024", 0},
    };
    prefs_test::TempFolder folder;
    int number = 0;
    for (const Start& s : starts) {
        SCOPED_TRACE("start " + std::to_string(++number));
        engine::World world;
        auto& store = world.GetSystem<engine::Preferences>();
        store.Open(folder.path());
        std::vector<Code> answers;
        PrivacySync& sync = privacy_test::AddPrivacySync(world, s.url, answers);
        sync.OnResponse([&store](Code code) { PrivacyConsent::OnPrivacyResponse(store, code); });
        sync.Check();

        PrivacyConsent consent(store);
        bool advertising = false;
        EXPECT_EQ(consent.RequestUserAgreement([&] { advertising = true; }), s.page) << PageName(consent.page());
        if (s.choice == Choice::Agree) consent.Agree();
        if (s.choice == Choice::Back) consent.Dismiss();
        EXPECT_EQ(advertising, s.advertising);

        ASSERT_TRUE(privacy_test::StepUntilChecked(world, sync));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(store.GetString(PrivacySync::PREFERENCES_KEY), s.dateAfter);
        EXPECT_EQ(store.GetInt(UPDATED_KEY, -1), s.updatedAfter);
    }
}

}  // namespace
