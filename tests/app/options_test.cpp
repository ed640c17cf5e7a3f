// The command line that tests and tools rely on.
#include <gtest/gtest.h>

#include "app/options.hpp"

using app::ParseOptions;

namespace {

TEST(OptionsTest, AcceptsEveryFlag) {
    auto r = ParseOptions({"--headless", "--frames", "12", "--seed", "7", "--data-dir", "/tmp/x", "--lang", "de",
                           "--dump-prefs", "--check-assets", "--fps", "--windowed"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.lang, "de");
    EXPECT_TRUE(r.options.dumpPrefs && r.options.checkAssets && r.options.fps && r.options.windowed);
}

TEST(OptionsTest, MistakesAreOneLineErrors) {
    struct Case { std::vector<std::string> args; const char* fragment; } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--frames"}, "--frames needs"},
        {{"--frames", "0"}, "--frames needs"},
        {{"--frames", "3x"}, "--frames needs"},
        {{"--seed", "-1"}, "--seed needs"},
        {{"--lang", "es"}, "--lang takes"},
        {{"--lang", "--headless"}, "--lang takes"},
        {{"--walkthrough", "/no/such/file.walk"}, "no such file"},
        {{"--walkthrough", "/tmp"}, "--walkthrough: /tmp is a folder, not a walkthrough"},
        {{"--walkthrough", "/dev/null"}, "--walkthrough: /dev/null is not a regular file (a pipe, socket or device)"},
        {{"--seed", "18446744073709551616"}, "--seed must be at most 18446744073709551615"},
        {{"--data-dir", ""}, "--data-dir needs a folder name, got an empty one"},
        {{"--monkey", "0"}, "--monkey needs a positive whole number of events"},
        {{"--monkey", "5", "--frames", "3"}, "--monkey excludes --frames and --walkthrough"},
        {{"--screenshot", "/no/such/folder/shot.png"}, "does not exist"},
        {{"--windowed", "--fullscreen"}, "exclude each other"},
        {{"--walkthrough", ROOMLOCK_TEST_DATA "/walkthroughs/failed_step.walk", "--frames", "9"}, "--frames and --walkthrough"},
    };
    for (const auto& c : cases) {
        auto r = ParseOptions(c.args);
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args[0] << ": " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

}  // namespace
