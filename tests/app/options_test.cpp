// The command line that tests and tools rely on.
#include <gtest/gtest.h>

#include "app/options.hpp"

using app::ParseOptions;

namespace {

TEST(OptionsTest, AcceptsEveryFlag) {
    auto r = ParseOptions({"--headless", "--frames", "12", "--seed", "7", "--data-dir", "/tmp/x", "--lang", "de",
                           "--dump-prefs", "--check-assets", "--fps", "--windowed", "--size", "1200x700"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.width, 1200);
    EXPECT_EQ(r.options.height, 700);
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
        {{"--screenshot", "/no/such/folder/shot.png"}, "does not exist"},
        {{"--windowed", "--fullscreen"}, "exclude each other"},
        {{"--size"}, "--size takes"},
        {{"--size", "1200"}, "--size takes"},
        {{"--size", "1200x"}, "--size takes"},
        {{"--size", "0x700"}, "--size takes"},
        {{"--size", "-5x700"}, "--size takes"},
        {{"--size", "99999x700"}, "--size takes"},
        {{"--walkthrough", ROOMLOCK_TEST_DATA "/walkthroughs/failed_step.walk", "--frames", "9"}, "--frames and --walkthrough"},
    };
    for (const auto& c : cases) {
        auto r = ParseOptions(c.args);
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args[0] << ": " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

}  // namespace
