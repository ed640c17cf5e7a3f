// The desktop analytics SDK: events as JSON lines appended to analytics.jsonl, with typed parameters,
// escaping and Unicode, and a write failure that is logged without stopping the game.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "game/services/analytics_local_sdk.hpp"
#include "services_test_support.hpp"

using Game::Services::AnalyticsDependencyStatus;
using Game::Services::AnalyticsParameter;
using Game::Services::LocalAnalyticsSdk;
using services_test::ReadJsonLines;
using services_test::ReadLines;

namespace {

// 2026-03-01 12:34:56.789 UTC.
std::chrono::system_clock::time_point FixedTime() {
    using namespace std::chrono;
    // Passed to the SDK as its clock, so the timestamp in a written line can be compared as fixed
    // text, milliseconds included.
    return sys_days{year{2026} / March / 1} + hours{12} + minutes{34} + seconds{56} + milliseconds{789};
}

class LocalAnalyticsSdkTest : public ::testing::Test {
protected:
    // Creates the SDK on first use, so a test can first put an old file or a folder in its place.
    // It comes with collection on and a user id set, and later calls return the same object.
    LocalAnalyticsSdk& Sdk() {
        if (!_sdk) {
            _sdk = std::make_unique<LocalAnalyticsSdk>(LocalAnalyticsSdk::Options{folder.path(), {}, FixedTime});
            _sdk->SetAnalyticsCollectionEnabled(true);
            _sdk->SetUserId("user-1");
        }
        return *_sdk;
    }
    std::filesystem::path File() const { return folder / LocalAnalyticsSdk::FILE_NAME; }

    prefs_test::QuietLog quiet;
    // Declared before the SDK, so it is destroyed after it, and the folder outlives the object
    // that writes there.
    prefs_test::TempFolder folder;

private:
    std::unique_ptr<LocalAnalyticsSdk> _sdk;
};

// Checks the output twice: as raw text, for escaping and key order, and parsed again, for the
// values and their type names.
TEST_F(LocalAnalyticsSdkTest, EventsBecomeOneJsonObjectPerLineWithTypedParameters) {
    // Holds a quote, a backslash, a newline, a tab and a control character. The blank after \x01
    // also ends the hex escape, which would otherwise take in any hex digits that followed.
    const std::string tricky = "say \"hi\"\\\n\tthen\x01 stop";
    const std::string unicode = "Привет, Grüße 🔑";
    Sdk().LogEvent("level_007_started");
    Sdk().LogEvent("ad_impression", {{"ad_platform", std::string("LocalAds")},
                                     {"count", std::int64_t{-3}},
                                     {"value", 2.5 / 1000 * 0.9},
                                     {"note", tricky},
                                     {unicode, unicode}});

    const auto raw = ReadLines(File());
    // The note contains a newline, yet there are still only two lines, because it is written as an
    // escape. A raw one would split the event in two.
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[0],
              R"({"event":"level_007_started","parameters":[],"timestamp":"2026-03-01T12:34:56.789Z","userId":"user-1"})");
    // Control characters are escaped; other text stays UTF-8 as it is.
    EXPECT_NE(raw[1].find(R"(say \"hi\"\\\n\tthen\u0001 stop)"), std::string::npos);
    EXPECT_NE(raw[1].find(unicode), std::string::npos);

    const auto lines = ReadJsonLines(File());
    const auto& p = lines[1]["parameters"];
    ASSERT_EQ(p.size(), 5u);
    const struct {
        const char* name;
        const char* type;
    } expected[] = {{"ad_platform", "string"}, {"count", "long"}, {"value", "double"}, {"note", "string"}, {nullptr, "string"}};
    for (size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p[i]["name"], expected[i].name ? std::string(expected[i].name) : unicode);
        EXPECT_EQ(p[i]["type"], expected[i].type);
    }
    EXPECT_EQ(p[0]["value"], "LocalAds");
    EXPECT_EQ(p[1]["value"], -3);
    EXPECT_EQ(p[2]["value"].get<double>(), 2.5 / 1000 * 0.9);  // read back exactly
    EXPECT_EQ(p[3]["value"], tricky);
    EXPECT_EQ(p[4]["value"], unicode);
    EXPECT_EQ(lines[1]["userId"], "user-1");
}

// JSON has no NaN or infinity, so both become null while the type stays "double". Text that is not
// UTF-8 is repaired and logged, and the event is still written.
TEST_F(LocalAnalyticsSdkTest, BadTextAndNumbersStillGiveValidLines) {
    engine::LogCapture log;
    Sdk().LogEvent("bad\xff name", {{"v", std::numeric_limits<double>::quiet_NaN()},
                                    {"w", std::numeric_limits<double>::infinity()},
                                    {"s", std::string("cut \xe2\x82")}});
    const auto lines = ReadJsonLines(File());
    ASSERT_EQ(lines.size(), 1u);
    // The three bytes are U+FFFD, the replacement character, in place of the single invalid byte.
    EXPECT_EQ(lines[0]["event"], "bad\xef\xbf\xbd name");
    EXPECT_TRUE(lines[0]["parameters"][0]["value"].is_null());
    EXPECT_TRUE(lines[0]["parameters"][1]["value"].is_null());
    EXPECT_EQ(lines[0]["parameters"][0]["type"], "double");
    EXPECT_TRUE(log.Contains("not UTF-8"));
}

TEST_F(LocalAnalyticsSdkTest, TheFileIsAppendedToAndACutLastLineIsLeftAlone) {
    // One complete line and one that stops in the middle without a newline, as an interrupted
    // write would leave it.
    prefs_test::WriteBytes(File(), "{\"event\":\"earlier\"}\n{\"event\":\"cut sh");
    Sdk().LogEvent("first");
    Sdk().LogEvent("second");
    const auto raw = ReadLines(File());
    // Two old lines and two new ones. The first event has to start on a line of its own; appended
    // directly, it would join the cut line and neither could be parsed.
    ASSERT_EQ(raw.size(), 4u);
    EXPECT_EQ(raw[0], "{\"event\":\"earlier\"}");
    EXPECT_EQ(raw[1], "{\"event\":\"cut sh");
    EXPECT_EQ(nlohmann::json::parse(raw[2])["event"], "first");
    EXPECT_EQ(nlohmann::json::parse(raw[3])["event"], "second");
}

TEST_F(LocalAnalyticsSdkTest, AFailedWriteIsLoggedAndTheNextOneWorks) {
    std::filesystem::create_directory(File());  // nothing can open a folder for appending, root included
    engine::LogCapture log(engine::LogLevel::Error);
    Sdk().LogEvent("lost");
    EXPECT_TRUE(log.Contains("Analytics event lost not written"));
    // With the folder gone the same SDK object must write again, so one failure may not switch it
    // off.
    std::filesystem::remove(File());
    Sdk().LogEvent("kept");
    const auto lines = ReadJsonLines(File());
    // Only the later event is there: the lost one is not kept for another try.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "kept");
}

TEST_F(LocalAnalyticsSdkTest, NothingIsWrittenWhileCollectionIsOff) {
    // The helper switches collection on when it creates the SDK, so it has to be switched off
    // again here.
    Sdk().SetAnalyticsCollectionEnabled(false);
    Sdk().LogEvent("early", {{"x", std::int64_t{1}}});
    EXPECT_FALSE(std::filesystem::exists(File()));

    engine::LogCapture log;
    LocalAnalyticsSdk nowhere(LocalAnalyticsSdk::Options{});
    nowhere.SetAnalyticsCollectionEnabled(true);
    nowhere.LogEvent("a");
    nowhere.LogEvent("b");
    // Two events were logged but the message appears once, so a missing folder does not fill the
    // log.
    EXPECT_EQ(log.Count("no data folder"), 1u);
}

TEST_F(LocalAnalyticsSdkTest, TheReadinessCheckAnswersFromAWorkerThread) {
    LocalAnalyticsSdk sdk(LocalAnalyticsSdk::Options{folder.path(), AnalyticsDependencyStatus::UnavailablePermission, {}});
    std::thread::id answeredOn;
    // Starts as a different value from the one expected, so the test fails if the callback is not
    // called.
    AnalyticsDependencyStatus answer = AnalyticsDependencyStatus::Available;
    sdk.CheckAndFixDependenciesAsync([&](AnalyticsDependencyStatus status) {
        answeredOn = std::this_thread::get_id();
        answer = status;
    });
    // The callback writes to locals of this test, so the wait must come before they are read and
    // before they go out of scope.
    sdk.WaitForChecks();
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(answer, AnalyticsDependencyStatus::UnavailablePermission);
}

}  // namespace
