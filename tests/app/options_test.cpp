// The command line that tests and tools rely on.
#include <gtest/gtest.h>

#include "app/options.hpp"

using app::ParseOptions;

namespace {

// A flag that takes a value uses up the argument after it. The long call also shows that none of
// its flags exclude each other, --headless and --windowed included; the table of mistakes below
// holds some pairs that do.
TEST(OptionsTest, AcceptsEveryFlag) {
    auto r = ParseOptions({"--headless", "--frames", "12", "--seed", "7", "--data-dir", "/tmp/x", "--lang", "de",
                           "--dump-prefs", "--check-assets", "--fps", "--windowed", "--size", "1200x700"});
    // An empty error is the sign of success, so it is asserted before the options are read.
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.width, 1200);
    EXPECT_EQ(r.options.height, 700);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 12);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.lang, "de");
    EXPECT_TRUE(r.options.dumpPrefs && r.options.checkAssets && r.options.fps && r.options.windowed);

    // The recording must not exist yet, though its folder must, or --record is refused. It cannot
    // join the first call, as --record with --headless is an error.
    auto tools = ParseOptions({"--level", "7", "--watch", "--record", "/tmp/roomlock-no-such-recording.walk"});
    ASSERT_EQ(tools.error, "");
    EXPECT_EQ(tools.options.level, 7);
    EXPECT_TRUE(tools.options.watch);
    EXPECT_EQ(tools.options.record, "/tmp/roomlock-no-such-recording.walk");
    // Needs a call of its own, since --contact-sheet is refused together with --level.
    EXPECT_EQ(ParseOptions({"--contact-sheet", "/tmp/sheet"}).options.contactSheet, "/tmp/sheet");
}

TEST(OptionsTest, MistakesAreOneLineErrors) {
    // The fragment may be any part of the error, so a case pins only the words that matter. The
    // seed is tried past both ends of its range: -1 is below zero, and 18446744073709551616 is
    // 2^64, one more than an unsigned 64-bit number holds.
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
        {{"--size"}, "--size takes"},
        {{"--size", "1200"}, "--size takes"},
        {{"--size", "1200x"}, "--size takes"},
        {{"--size", "0x700"}, "--size takes"},
        {{"--size", "-5x700"}, "--size takes"},
        {{"--size", "99999x700"}, "--size takes"},
        {{"--walkthrough", ROOMLOCK_TEST_DATA "/walkthroughs/failed_step.walk", "--frames", "9"}, "--frames and --walkthrough"},
        {{"--level", "0"}, "--level needs"},
        {{"--level", "two"}, "--level needs"},
        {{"--record", "/no/such/folder/play.walk"}, "does not exist"},
        // A recording never replaces a script that is already there.
        {{"--record", ROOMLOCK_TEST_DATA "/walkthroughs/failed_step.walk"}, "already exists"},
        {{"--record", "play.walk", "--headless"}, "--record needs a player"},
        {{"--contact-sheet", "/tmp/sheet", "--level", "2"}, "--contact-sheet plays every room"},
    };
    for (const auto& c : cases) {
        auto r = ParseOptions(c.args);
        // An accepted mistake leaves an empty error, in which no fragment is found, so it fails
        // here too. The message reads args[0], so a case needs at least one argument.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args[0] << ": " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

}  // namespace
