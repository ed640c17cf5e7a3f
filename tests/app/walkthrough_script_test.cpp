// Reading walkthrough scripts: every step form, and mistakes named by file and line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "app/walkthrough_script.hpp"

using app::ParseWalkScript;
using app::WalkCondition;
using app::WalkStep;

namespace {

// Feeds script text to ParseWalkScript and compares the steps, progress header and error it
// returns with expected values. A good parse leaves the error empty and fills the steps in script
// order; a failed one gives an error of the form name:line: reason and, in the cases here, no
// steps. The name passed beside the text becomes the prefix of those messages. LoadWalkScript
// takes a path instead, and is tried on a folder, a pipe and a missing file. Tests that index into
// the steps first assert that the parse succeeded.
TEST(WalkScriptTest, ReadsEveryStepForm) {
    // The order of these lines fixes the indices used below: a step inserted in the middle shifts
    // each later s[n]. The comment line and the blank line give no step, so 21 lines give 19
    // steps.
    const char* text =
        "# a comment line\n"
        "\n"
        "tap GUI/Screens/MenuScreen/LevelsButton   # and a comment after a step\n"
        "press \"Level001(Clone)/Old Chest\"\n"
        "release\n"
        "drag Ring by 1.5 -2\n"
        "drag Ring by 0 3 1.25\n"
        "drag Key to Level001(Clone)/Lock 2\n"
        "turn Dial about Dial/Centre -90\n"
        "turn Dial about Dial/Centre 45.5 0\n"
        "key back\n"
        "wait 0.25\n"
        "wait until dialog none\n"
        "wait until log Level#3 done within 4\n"
        "expect pref Game.Name = a b  c\n"
        "expect pref Game.Empty = \"\"\n"
        "expect screen Game\n"
        "expect inactive Door/Left\n"
        "expect position Ring 1 -2.5\n"
        "expect position Ring 1 -2.5 0.2\n"
        "screenshot \"pictures/after all.png\"\n";
    auto parsed = ParseWalkScript(text, "all.walk");
    // A fatal assertion, so that a parse error is shown as the failure instead of leading to reads
    // from an empty vector.
    ASSERT_EQ(parsed.error, "");
    const auto& s = parsed.script.steps;
    // Fatal as well, since the checks below index up to s[18] without a bounds check.
    ASSERT_EQ(s.size(), 19u);
    using K = WalkStep::Kind;
    using C = WalkCondition::Kind;

    EXPECT_EQ(s[0].kind, K::Tap);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[0].path, "GUI/Screens/MenuScreen/LevelsButton");
    // The kept source text loses both the trailing comment and the spaces in front of it.
    EXPECT_EQ(s[0].source, "tap GUI/Screens/MenuScreen/LevelsButton");
    EXPECT_EQ(s[1].kind, K::Press);
    // The quotes let a path hold a space and are not part of the stored path. Without them "Chest"
    // would be a second word, which the parser rejects for a tap (see "tap Ring Key" among the
    // mistakes below).
    EXPECT_EQ(s[1].path, "Level001(Clone)/Old Chest");
    EXPECT_EQ(s[2].kind, K::Release);

    EXPECT_EQ(s[3].kind, K::DragBy);
    EXPECT_FLOAT_EQ(s[3].dx, 1.5f);
    EXPECT_FLOAT_EQ(s[3].dy, -2.0f);
    // "drag Ring by 1.5 -2" names no duration, so the default is filled in at parse time. The next
    // step has a third number, 1.25, which takes its place.
    EXPECT_FLOAT_EQ(s[3].seconds, app::WALK_DEFAULT_MOVE_SECONDS);
    EXPECT_FLOAT_EQ(s[4].seconds, 1.25f);
    EXPECT_EQ(s[5].kind, K::DragTo);
    EXPECT_EQ(s[5].path, "Key");
    // The last word of "drag Key to Level001(Clone)/Lock 2" is the duration and stays out of the
    // target. Parentheses need no quotes.
    EXPECT_EQ(s[5].target, "Level001(Clone)/Lock");
    EXPECT_FLOAT_EQ(s[5].seconds, 2.0f);

    EXPECT_EQ(s[6].kind, K::Turn);
    EXPECT_EQ(s[6].target, "Dial/Centre");
    EXPECT_FLOAT_EQ(s[6].degrees, -90.0f);
    EXPECT_FLOAT_EQ(s[6].seconds, app::WALK_DEFAULT_MOVE_SECONDS);
    EXPECT_FLOAT_EQ(s[7].degrees, 45.5f);
    // A duration of 0 that is written out is kept as 0. Only a missing one turns into the default,
    // as the step before shows.
    EXPECT_FLOAT_EQ(s[7].seconds, 0.0f);

    EXPECT_EQ(s[8].kind, K::Key);
    // Scripts say "back" for the key the engine calls Escape.
    EXPECT_EQ(s[8].key, engine::Key::Escape);
    EXPECT_EQ(s[9].kind, K::Wait);
    EXPECT_FLOAT_EQ(s[9].seconds, 0.25f);

    EXPECT_EQ(s[10].kind, K::WaitUntil);
    EXPECT_EQ(s[10].condition.kind, C::Dialog);
    EXPECT_EQ(s[10].condition.text, "none");
    // For a WaitUntil step, seconds holds the time limit, while for a plain Wait it holds the
    // length of the wait. With no "within" the limit is the default one.
    EXPECT_FLOAT_EQ(s[10].seconds, app::WALK_DEFAULT_WAIT_LIMIT);
    EXPECT_EQ(s[11].condition.kind, C::Log);
    EXPECT_EQ(s[11].condition.text, "Level#3 done") << "a '#' inside a word is no comment; 'within' is not text";
    EXPECT_FLOAT_EQ(s[11].seconds, 4.0f);

    EXPECT_EQ(s[12].kind, K::Expect);
    EXPECT_EQ(s[12].condition.kind, C::Pref);
    EXPECT_EQ(s[12].condition.path, "Game.Name");
    // Two spaces between b and c survive, so the value is not rebuilt from split words. The space
    // after the equals sign is not part of it.
    EXPECT_EQ(s[12].condition.text, "a b  c") << "the value is the rest of the line as written";
    // A pair of quotes is the way to expect an empty value; a bare "expect pref KEY =" is rejected
    // as incomplete in the next test.
    EXPECT_EQ(s[13].condition.text, "");
    EXPECT_EQ(s[14].condition.kind, C::Screen);
    EXPECT_EQ(s[14].condition.text, "Game");
    EXPECT_EQ(s[15].condition.kind, C::Inactive);
    EXPECT_EQ(s[15].condition.path, "Door/Left");
    EXPECT_EQ(s[16].condition.kind, C::Position);
    EXPECT_FLOAT_EQ(s[16].condition.y, -2.5f);
    // The first position step gives no tolerance and gets 0.05; the second gives 0.2 as its last
    // number.
    EXPECT_FLOAT_EQ(s[16].condition.tolerance, 0.05f);
    EXPECT_FLOAT_EQ(s[17].condition.tolerance, 0.2f);
    EXPECT_EQ(s[18].kind, K::Screenshot);
    EXPECT_EQ(s[18].path, "pictures/after all.png");
}

// Each row is one faulty line with the start of the message it must cause. The rows cover unknown
// names, missing or surplus words, bad numbers, values out of range and an unclosed quote.
TEST(WalkScriptTest, MistakesNameTheFileAndLine) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"tapp Ring", "unknown step 'tapp'"},
        {"tap", "expected 'tap PATH'"},
        {"tap Ring Key", "expected 'tap PATH'"},
        {"release now", "expected 'release'"},
        {"drag Ring 1 2", "expected 'drag PATH by DX DY [SECONDS]' or 'drag PATH to TARGET [SECONDS]'"},
        {"drag Ring by 1", "expected 'drag PATH by DX DY [SECONDS]'"},
        {"drag Ring by one 2", "DX must be a number, got 'one'"},
        {"drag Ring to Lock -1", "SECONDS must not be negative"},
        {"turn Dial 90", "expected 'turn PATH about CENTER DEGREES [SECONDS]'"},
        {"turn Dial about Centre 90deg", "DEGREES must be a number"},
        {"key Hyper", "no key is called 'Hyper'"},
        {"wait", "expected 'wait SECONDS'"},
        {"wait soon", "SECONDS must be a number"},
        {"wait until", "a condition is missing"},
        {"wait until screen Menu within", "expected 'screen NAME'"},
        {"wait until screen Menu within ages", "the time limit must be a number"},
        {"expect", "a condition is missing"},
        {"expect dialog Level", "no dialog is called 'Level' (none, Pause,"},
        {"expect screen Start", "no screen is called 'Start' (Menu, Game, Loading, Hog)"},
        {"expect pref Game.Level 3", "expected 'pref KEY = VALUE'"},
        {"expect pref Game.Level =", "expected 'pref KEY = VALUE'"},
        {"expect position Ring 1", "expected 'position PATH X Y [TOLERANCE]'"},
        {"expect position Ring 1 2 -1", "the tolerance must not be negative"},
        {"expect log", "expected 'log TEXT'"},
        {"expect visible Ring", "unknown condition 'visible'"},
        {"seed", "expected 'seed N'"},
        {"seed -1", "a seed must be a whole number from 0, got '-1'"},
        {"seed 1.5", "a seed must be a whole number from 0, got '1.5'"},
        {"screenshot", "expected 'screenshot FILE'"},
        {"tap \"Level001(Clone)/Old Chest", "a double quote is not closed"},
        {"open level", "expected 'open level N'"},
        {"open room 6", "expected 'open level N'"},
        {"leave level 6 now", "expected 'leave level N'"},
        {"open level six", "a level number must be a whole number, got 'six'"},
        {"open level 6.5", "a level number must be a whole number, got '6.5'"},
        {"leave level 0", "a level number must be from 1 to 9999, got 0"},
        {"leave level 100000000000", "a level number must be a whole number"},
        {"progress completed 5", "'progress completed' must come before every step"},
        {"play level", "expected 'play level N' or 'play every level'"},
        {"play every room", "expected 'play level N' or 'play every level'"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseWalkScript(std::string("wait 1\n# fine so far\n") + c.line + "\nwait 1\n", "bad.walk");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It lets a row stop early, as the one for the unknown dialog does after "(none,
        // Pause,", without repeating the whole list of names.
        EXPECT_EQ(parsed.error.rfind(std::string("bad.walk:3: ") + c.error, 0), 0u) << c.line << " -> " << parsed.error;
        // A step was read before the mistake, so an empty list shows that a failed parse hands
        // back nothing, not the part before the error.
        EXPECT_TRUE(parsed.script.steps.empty()) << c.line;
    }
}

// Times past a day of game time would overflow the frame count (and never end); a byte-order mark
// would otherwise show up as part of the first step's name.
TEST(WalkScriptTest, OutOfRangeTimesAndAByteOrderMarkAreClearErrors) {
    // Rows here hold whole scripts, because the byte-order mark has to be the very first bytes. A
    // hex escape runs on through any hex digits after it: "\xBF" ends before "wait" because w is
    // not one, but a step starting with a to f would need a split literal.
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"wait 1\nwait 36000000\n", "bad.walk:2: SECONDS must be at most 86400 (a day of game time), got 36000000"},
        {"wait 1\nwait 1e308\n", "bad.walk:2: SECONDS must be at most 86400 (a day of game time), got 1e308"},
        {"wait 1\nwait until screen Menu within 1000000000\n",
         "bad.walk:2: the time limit must be at most 86400 (a day of game time), got 1000000000"},
        {"wait 1\ndrag Ring by 1 2 1e39\n", "bad.walk:2: SECONDS must be at most 86400 (a day of game time), got 1e39"},
        {"wait 1\ndrag Ring by 1e39 2\n", "bad.walk:2: DX is out of range, got '1e39'"},
        {"\xEF\xBB\xBFwait 1\n", "bad.walk:1: the file starts with a byte-order mark; save it as UTF-8 without one"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseWalkScript(c.text, "bad.walk");
        // Compares the whole message, unlike the prefix test above. The value 1e39 is beyond the
        // range of a float: as a duration it is reported against the day limit, as DX, which has
        // no such limit, as out of range.
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_TRUE(parsed.script.steps.empty());
    }
    // The longest wait allowed is a step like any other.
    auto longest = ParseWalkScript("wait 86400\n", "long.walk");
    ASSERT_EQ(longest.error, "");
    // The limit is inclusive. 86400 is exact in a float, so plain equality is enough.
    EXPECT_EQ(longest.script.steps[0].seconds, 86400.0f);
}

TEST(WalkScriptTest, AFolderOrPipeIsNotAScript) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "walk-odd-files";
    // Clears what an interrupted run may have left; an old pipe of the same name would make mkfifo
    // fail.
    std::filesystem::remove_all(folder);
    // Creates the parent along with dir.walk, and the pipe below needs that parent to exist.
    std::filesystem::create_directories(folder / "dir.walk");
    const std::string pipe = (folder / "pipe.walk").string();
    // Opening a pipe for reading normally waits for a writer, and none ever comes here. A loader
    // that opened the file before looking at its type would hang this test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Neither blocks on the pipe nor reads a folder as an empty script.
    EXPECT_EQ(app::LoadWalkScript((folder / "dir.walk").string()).error,
              (folder / "dir.walk").string() + ": is a folder, not a walkthrough");
    EXPECT_EQ(app::LoadWalkScript(pipe).error, pipe + ": is not a regular file (a pipe, socket or device)");
    std::filesystem::remove_all(folder);
}

TEST(WalkScriptTest, RoomStepsAndTheProgressHeader) {
    auto parsed = ParseWalkScript(
        "# room 6\n"
        "progress completed 5   # levels 1..5 done\n"
        "open level 6\n"
        "tap Level006(Clone)/Wheel\n"
        "leave level 6\n",
        "level006.walk");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.script.progressCompleted, 5);
    const auto& s = parsed.script.steps;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].kind, WalkStep::Kind::OpenLevel);
    EXPECT_EQ(s[0].level, 6);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[2].kind, WalkStep::Kind::LeaveLevel);
    EXPECT_EQ(s[2].level, 6);

    // Without the header the run starts from a fresh install; with 0, only the consent is given.
    EXPECT_FALSE(ParseWalkScript("open level 1\n", "a.walk").script.progressCompleted);
    EXPECT_EQ(ParseWalkScript("progress completed 0\nopen level 1\n", "a.walk").script.progressCompleted, 0);

    // `last` is the last playable level, known only from the level list at run time.
    auto last = ParseWalkScript("progress completed before last\nplay level last\nplay every level\n", "l.walk");
    ASSERT_EQ(last.error, "");
    // "before last" in the header and "last" in a step store the same constant, so what it means
    // depends on the field that holds it: progress up to the level before the last, or the last
    // level itself.
    EXPECT_EQ(last.script.progressCompleted, app::WALK_LAST_LEVEL);
    ASSERT_EQ(last.script.steps.size(), 2u);
    EXPECT_EQ(last.script.steps[0].kind, WalkStep::Kind::PlayLevel);
    EXPECT_EQ(last.script.steps[0].level, app::WALK_LAST_LEVEL);
    // "every" selects a step kind of its own instead of a special level number.
    EXPECT_EQ(last.script.steps[1].kind, WalkStep::Kind::PlayEveryLevel);

    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"progress completed 2\nprogress completed 3\n", "h.walk:2: 'progress completed' is given twice"},
        {"wait 1\nprogress completed 3\n", "h.walk:2: 'progress completed' must come before every step"},
        {"progress 3\n", "h.walk:1: expected 'progress completed N' or 'progress completed before last'"},
        {"progress completed after last\n", "h.walk:1: expected 'progress completed N' or 'progress completed before last'"},
        {"progress completed -1\n", "h.walk:1: a level number must be from 0 to 9999, got -1"},
        {"progress completed 5\nopen level x\n", "h.walk:2: a level number must be a whole number, got 'x'"},
    };
    for (const Case& c : cases) {
        auto bad = ParseWalkScript(c.text, "h.walk");
        EXPECT_EQ(bad.error, c.error) << c.text;
        // A header that was read correctly is dropped too when a later line fails: "progress
        // completed 5" followed by "open level x" leaves no progress set.
        EXPECT_FALSE(bad.script.progressCompleted) << c.text;
    }
}

TEST(WalkScriptTest, AnUnreadableFileIsAnError) {
    auto parsed = app::LoadWalkScript("/no/such/folder/x.walk");
    // The message has the path but no line number, as no line was ever read.
    EXPECT_EQ(parsed.error, "/no/such/folder/x.walk: cannot read the walkthrough");
}

}  // namespace
