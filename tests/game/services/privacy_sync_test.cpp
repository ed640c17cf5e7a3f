// The privacy-policy date check against a real loopback server: every kind of answer, what is
// stored, and who is told.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/net/http_client.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/scene/world.hpp"
#include "game/services/privacy_sync.hpp"
#include "privacy_test_pages.hpp"

using Code = PrivacySync::ResponseCode;
using privacy_test::LoopbackServer;

namespace {

// Runs PrivacySync::Check against pages served on loopback and looks at three results: the answers
// given to handlers, the stored policy date and the error log. A check settles the stored date
// inside the call itself, then loads the page over later frames, so the tests step the world until
// runningChecks() is zero before they judge the outcome. The date lives in the world's
// Preferences: a fresh world starts without one, while repeated checks in one world build on each
// other. Where a test opens the store on a temporary folder, a second PreferenceStore reads the
// folder back to show what was really saved.
constexpr const char* KEY = PrivacySync::PREFERENCES_KEY;

class PrivacySyncTest : public ::testing::Test {
protected:
    // Runs after the members are built but before the test body, so the server is already up and
    // the environment is set before the first check makes a request.
    void SetUp() override { privacy_test::BypassProxies(); }

    LoopbackServer server{privacy_test::RoutePolicy};
    prefs_test::QuietLog quiet;
};

TEST_F(PrivacySyncTest, EveryKindOfAnswer) {
    test::RefusingPort refusing;
    // Nothing accepts connections on this port, so the case fails at connecting, unlike /hang,
    // which accepts the request and runs into the timeout.
    const std::string refused = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    struct Case {
        std::string url;
        const char* stored;  // before the check; null: no key
        std::vector<Code> answers;
        const char* storedAfter;
        // Null is a claim too: the error log must then stay empty, so the cases that answer
        // NetworkError or VersionNotFound also prove that these outcomes are not logged as errors.
        const char* error;  // expected in the log at error level; null: no error
        float timeout = PrivacySync::DEFAULT_TIMEOUT;
        // The limit is inclusive: /huge is exactly 2000 bytes, so it fails with a limit of 1000
        // and is read with a limit of 2000.
        int maxPageSize = PrivacySync::DEFAULT_MAX_PAGE_SIZE;
    };
    // With 01.01.2015 stored and a page dated 01.01.2017, the stored date first becomes 25.05.2018
    // and the page is then older, so nothing changed; compared with 2015 directly it would count
    // as an update. Likewise 01.02.2024 is newer than 31.01.2024 although it sorts before it as
    // text.
    const std::vector<Case> cases{
        // A newer, the same and an older date; the dates compare as dates, not as text.
        {server.Url("/dated/01.03.2024"), nullptr, {Code::PrivacyUpdated}, "01.03.2024", nullptr},
        {server.Url("/dated/26.05.2018"), nullptr, {Code::PrivacyUpdated}, "26.05.2018", nullptr},
        {server.Url("/dated/01.02.2024"), "31.01.2024", {Code::PrivacyUpdated}, "01.02.2024", nullptr},
        {server.Url("/dated/25.05.2018"), nullptr, {Code::PrivacyNotChanged}, "25.05.2018", nullptr},
        {server.Url("/dated/01.03.2024"), "01.03.2024", {Code::PrivacyNotChanged}, "01.03.2024", nullptr},
        {server.Url("/dated/25.05.2018"), "01.03.2024", {Code::PrivacyNotChanged}, "01.03.2024", nullptr},
        {server.Url("/dated/31.12.2023"), "01.01.2024", {Code::PrivacyNotChanged}, "01.01.2024", nullptr},
        // A stored date older than the game's own policy is raised before the comparison.
        {server.Url("/dated/01.01.2017"), "01.01.2015", {Code::PrivacyNotChanged}, "25.05.2018", nullptr},
        // Server errors and statuses other than 200 (a redirect is followed to its page).
        {server.Url("/missing"), nullptr, {Code::NetworkError}, "25.05.2018", nullptr},
        {server.Url("/broken"), nullptr, {Code::NetworkError}, "25.05.2018", nullptr},
        {server.Url("/no-content"), nullptr, {Code::NetworkError}, "25.05.2018", nullptr},
        {server.Url("/moved"), nullptr, {Code::PrivacyUpdated}, "01.03.2024", nullptr},
        // The page without the paragraph.
        {server.Url("/plain"), nullptr, {Code::VersionNotFound}, "25.05.2018", nullptr},
        // A date not in dd.MM.yyyy: an error, nothing stored, no handler called.
        {server.Url("/dated/2024-03-01"), nullptr, {}, "25.05.2018", "2024-03-01"},
        {server.Url("/dated/1.3.2024"), nullptr, {}, "25.05.2018", "1.3.2024"},
        {server.Url("/dated/31.02.2024"), nullptr, {}, "25.05.2018", "31.02.2024"},
        {server.Url("/dated/01.03.2024x"), "01.01.2020", {}, "01.01.2020", "'01.03.2024x' is not in dd.MM.yyyy"},
        // The network: refused, too slow, too much.
        {refused, nullptr, {Code::NetworkError}, "25.05.2018", nullptr},
        {server.Url("/hang"), nullptr, {Code::NetworkError}, "25.05.2018", nullptr, 0.3f},
        {server.Url("/huge"), nullptr, {Code::NetworkError}, "25.05.2018", nullptr, PrivacySync::DEFAULT_TIMEOUT, 1000},
        {server.Url("/huge"), nullptr, {Code::PrivacyUpdated}, "01.03.2024", nullptr, PrivacySync::DEFAULT_TIMEOUT, 2000},
        // A page on one long line (minified): read like any other.
        {server.Url("/minified"), nullptr, {Code::PrivacyUpdated}, "01.03.2024", nullptr},
        // A bad setting fails the check like a network failure.
        {"", nullptr, {Code::NetworkError}, "25.05.2018", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + (c.stored ? std::string(" stored ") + c.stored : ""));
        engine::LogCapture errors(engine::LogLevel::Error);
        // A new world for each case keeps a date stored by one case from deciding the next one's
        // answer.
        engine::World world;
        auto& store = world.GetSystem<engine::Preferences>();
        // For null the key is left out altogether, which is how a first start looks; the check
        // then writes the built-in date itself.
        if (c.stored) store.SetString(KEY, c.stored);
        std::vector<Code> answers;
        PrivacySync& sync = privacy_test::AddPrivacySync(world, c.url, answers);
        sync.timeout = c.timeout;
        sync.maxPageSize = c.maxPageSize;

        sync.Check();
        EXPECT_TRUE(answers.empty()) << "answers come on a later frame";
        // The wait ends when the load is over, not when an answer arrives, so the cases with a
        // malformed date, which call no handler, end here as well and can be told from a check
        // that is still running.
        ASSERT_TRUE(privacy_test::StepUntilChecked(world, sync));
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(store.GetString(KEY), c.storedAfter);
        if (c.error) {
            EXPECT_TRUE(errors.Contains(c.error)) << ::testing::PrintToString(errors.Lines());
        } else {
            EXPECT_TRUE(errors.Lines().empty()) << ::testing::PrintToString(errors.Lines());
        }
    }
}

// Looks at the store between Check() and the first frame. Correcting the stored date must not
// depend on a reply, or a player who is offline would keep a missing or unreadable date.
TEST_F(PrivacySyncTest, TheStoredDefaultIsSavedBeforeTheAnswer) {
    struct Case {
        const char* stored;
        const char* expected;
        bool error;
    };
    const Case cases[] = {
        {nullptr, "25.05.2018", false},       // first start
        {"01.01.2015", "25.05.2018", false},  // older than the game's own policy
        {"01.03.2024", "01.03.2024", false},  // newer: kept
        {"someday", "25.05.2018", true},      // not a date: an error, then the built-in date
        {"", "25.05.2018", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        prefs_test::TempFolder folder;
        engine::LogCapture errors(engine::LogLevel::Error);
        engine::World world;
        auto& store = world.GetSystem<engine::Preferences>();
        store.Open(folder.path());
        if (c.stored) store.SetString(KEY, c.stored);
        // Puts the starting value on disk first, so that the value read back below can differ from
        // it only through what Check() saved.
        store.Flush();
        std::vector<Code> answers;
        // A refused connection brings no page date, so the expected value can come only from the
        // correction step.
        test::RefusingPort refusing;
        PrivacySync& sync =
            privacy_test::AddPrivacySync(world, "http://127.0.0.1:" + std::to_string(refusing.port()) + "/", answers);

        sync.Check();
        engine::PreferenceStore onDisk;
        onDisk.Open(folder.path());
        EXPECT_EQ(onDisk.GetString(KEY), c.expected) << "saved at once, whatever the network does";
        // Read before any frame has run: the complaint about an unreadable stored date comes from
        // Check() itself, not from the page load.
        EXPECT_EQ(errors.Contains("is not in dd.MM.yyyy form"), c.error);
        ASSERT_TRUE(privacy_test::StepUntilChecked(world, sync));
        EXPECT_EQ(answers, std::vector<Code>{Code::NetworkError});
    }
}

// One component and one store serve all six checks, so each row starts from the date the row
// before it left behind; the order of the rows matters.
TEST_F(PrivacySyncTest, TheStoredDateNeverMovesBackwards) {
    prefs_test::TempFolder folder;
    engine::World world;
    auto& store = world.GetSystem<engine::Preferences>();
    store.Open(folder.path());
    std::vector<Code> answers;
    PrivacySync& sync = privacy_test::AddPrivacySync(world, "", answers);

    // 01.01.2020 is newer than the built-in 25.05.2018 but older than the stored 01.03.2024, so it
    // must lose to the stored date. 28.02.2024 would win over 01.03.2024 if the two were compared
    // as text.
    const std::pair<const char*, const char*> checks[] = {
        // page date, stored date after the check
        {"01.03.2024", "01.03.2024"}, {"01.01.2020", "01.03.2024"}, {"25.05.2018", "01.03.2024"},
        {"28.02.2024", "01.03.2024"}, {"02.03.2024", "02.03.2024"}, {"01.03.2024", "02.03.2024"},
    };
    for (const auto& [page, after] : checks) {
        SCOPED_TRACE(page);
        sync.url = server.Url(std::string("/dated/") + page);
        sync.Check();
        ASSERT_TRUE(privacy_test::StepUntilChecked(world, sync));
        EXPECT_EQ(store.GetString(KEY), after);
        engine::PreferenceStore onDisk;
        onDisk.Open(folder.path());
        EXPECT_EQ(onDisk.GetString(KEY), after) << "a newer date is saved at once";
    }
    // The handler was added once and appends to the same vector throughout, giving one entry per
    // check; only the first and fifth pages moved the date forward.
    EXPECT_EQ(answers, (std::vector<Code>{Code::PrivacyUpdated, Code::PrivacyNotChanged, Code::PrivacyNotChanged,
                                          Code::PrivacyNotChanged, Code::PrivacyUpdated, Code::PrivacyNotChanged}));
}

TEST_F(PrivacySyncTest, HandlersAccumulateAndRunOncePerCheckInTheOrderAdded) {
    engine::World world;
    std::vector<std::string> calls;
    PrivacySync& sync = world.CreateObject("PrivacySync").AddComponent<PrivacySync>();
    sync.url = server.Url("/dated/01.03.2024");
    sync.OnResponse([&](Code code) { calls.push_back(std::string("a:") + PrivacySync::ResponseCodeName(code)); });
    sync.OnResponse([&](Code) {
        // The size is 2 only during the first check, after "a" and "b" have been recorded; in the
        // second check "b" brings it to 4, so the "c" handler is added just once.
        calls.push_back("b");
        // Added while the answer is handed out: heard from the next check on.
        if (calls.size() == 2) sync.OnResponse([&](Code) { calls.push_back("c"); });
    });
    // The inner catch checks the message and throws again, because EXPECT_THROW looks only at the
    // type of the exception that reaches it.
    EXPECT_THROW(
        {
            try {
                sync.OnResponse(nullptr);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Handler can't be null.");
                throw;
            }
        },
        std::invalid_argument);

    sync.Check();
    ASSERT_TRUE(privacy_test::StepUntilChecked(world, sync));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:PrivacyUpdated", "b"}));
    sync.Check();
    ASSERT_TRUE(privacy_test::StepUntilChecked(world, sync));
    // The same page now answers PrivacyNotChanged, since the first check stored its date in this
    // world's Preferences.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:PrivacyUpdated", "b", "a:PrivacyNotChanged", "b", "c"}));
}

TEST_F(PrivacySyncTest, ACheckWhoseObjectGoesAwayCallsNoHandler) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        engine::World world;
        std::vector<Code> answers;
        PrivacySync& sync = privacy_test::AddPrivacySync(world, server.Url("/dated/01.03.2024"), answers);
        sync.Check();
        EXPECT_EQ(sync.runningChecks(), 1);
        if (destroy) {
            // The reference to the component dangles from here on, so this branch must not read
            // runningChecks(), and the wait below asks the HTTP client instead.
            world.DestroyImmediate(&sync.gameObject());
        } else {
            sync.gameObject().SetActive(false);
            EXPECT_EQ(sync.runningChecks(), 0) << "the load's routine stops with its object";
        }
        auto& http = world.GetSystem<engine::HttpClient>();
        // Steps until the client has no request left, so that a late reply would have had its
        // chance to reach a handler or the store.
        ASSERT_TRUE(LoopbackServer::WaitFor([&] {
            world.Step(1.0f / 60.0f);
            return http.runningCount() == 0;
        }));
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(world.GetSystem<engine::Preferences>().GetString(KEY), "25.05.2018") << "only the default step ran";
    }
}

}  // namespace
