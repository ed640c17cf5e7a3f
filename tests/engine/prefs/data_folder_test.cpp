// Where the data folder is: --data-dir, else $XDG_DATA_HOME/roomlock, else ~/.local/share/roomlock.
#include <gtest/gtest.h>

#include "engine/prefs/data_folder.hpp"
#include "prefs_test_support.hpp"

using namespace engine;
using namespace prefs_test;

namespace {

// Choose gets all three sources as arguments, so the table can cover missing, empty and relative
// values without changing the environment of the test process.
TEST(DataFolderTest, ChoosesTheFirstUsableSource) {
    struct Case {
        const char* name;
        const char* explicitFolder;
        const char* xdg;
        const char* home;
        const char* expected;  // null: an error
    };
    // An empty string counts as unset in each column. With "", "rel/xdg" and "/home/ann" the
    // relative value is passed over and the home folder gives /home/ann/.local/share/roomlock.
    // Only the explicit folder is used as it stands, with no roomlock added.
    const Case cases[] = {
        {"explicit wins", "/srv/saves", "/xdg", "/home/ann", "/srv/saves"},
        {"explicit without environment", "/srv/saves", nullptr, nullptr, "/srv/saves"},
        {"XDG data home", "", "/xdg", "/home/ann", "/xdg/roomlock"},
        {"XDG with a trailing slash", "", "/xdg/", "/home/ann", "/xdg/roomlock"},
        {"home", "", nullptr, "/home/ann", "/home/ann/.local/share/roomlock"},
        {"empty XDG is unset", "", "", "/home/ann", "/home/ann/.local/share/roomlock"},
        {"relative XDG is ignored", "", "rel/xdg", "/home/ann", "/home/ann/.local/share/roomlock"},
        {"nothing to go on", "", nullptr, nullptr, nullptr},
        {"empty home", "", nullptr, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder = DataFolder::Choose(c.explicitFolder, c.xdg, c.home);
        if (c.expected) {
            EXPECT_TRUE(folder.ok()) << folder.error;
            // Normalising works on the text alone, so none of these folders has to exist, and a
            // doubled slash from joining "/xdg/" would not matter.
            EXPECT_EQ(folder.path.lexically_normal(), fs::path(c.expected).lexically_normal());
        } else {
            EXPECT_FALSE(folder.ok());
            EXPECT_TRUE(folder.path.empty());
            // With no source left, the message must name the option that gets the user out of it.
            EXPECT_NE(folder.error.find("--data-dir"), std::string::npos) << folder.error;
        }
    }
}

TEST(DataFolderTest, ARelativeExplicitFolderBecomesAbsolute) {
    DataFolder folder = DataFolder::Choose("saves/run1", nullptr, "/home/ann");
    ASSERT_TRUE(folder.ok());
    EXPECT_TRUE(folder.path.is_absolute());
    // The base is the current directory: started in /work, "saves/run1" becomes /work/saves/run1,
    // and the home folder that was passed plays no part.
    EXPECT_EQ(folder.path, fs::current_path() / "saves/run1");
}

TEST(DataFolderTest, ResolveCreatesTheFolderOrSaysWhyNot) {
    TempFolder temp;
    // None of the three levels exists yet, so Resolve has to create the parents too.
    const fs::path wanted = temp / "a/b/roomlock-data";
    DataFolder folder = DataFolder::Resolve(wanted.string());
    ASSERT_TRUE(folder.ok()) << folder.error;
    EXPECT_EQ(folder.path, wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_TRUE(DataFolder::Resolve(wanted.string()).ok()) << "an existing folder is fine";

    // A regular file sits where the folder should go. The error must name that path, and the path
    // in the result must stay empty.
    WriteBytes(temp / "a-file", "x");
    DataFolder blocked = DataFolder::Resolve((temp / "a-file").string());
    EXPECT_FALSE(blocked.ok());
    EXPECT_TRUE(blocked.path.empty());
    EXPECT_NE(blocked.error.find((temp / "a-file").string()), std::string::npos) << blocked.error;
    EXPECT_EQ(blocked.error.find('\n'), std::string::npos) << "one line for the command line";

    // Here the obstacle is a parent: nothing can be created below a regular file.
    DataFolder under = DataFolder::Resolve((temp / "a-file/sub").string());
    EXPECT_FALSE(under.ok());
}

TEST(DataFolderTest, ResolveFollowsTheEnvironment) {
    TempFolder temp;
    // Run in a child so the test process keeps its environment.
    int status = RunInChild([&] {
        ::setenv("XDG_DATA_HOME", (temp / "xdg").c_str(), 1);
        DataFolder folder = DataFolder::Resolve();
        // A failed expectation in a child would not reach this process, so the child answers with
        // a number: 1 for the XDG step, 2 for the HOME step, 0 for success.
        if (!folder.ok() || folder.path != temp / "xdg" / "roomlock" || !fs::is_directory(folder.path)) return 1;
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", (temp / "home").c_str(), 1);
        // XDG_DATA_HOME had to be unset first, because it comes before HOME and would still win.
        folder = DataFolder::Resolve();
        if (!folder.ok() || folder.path != temp / "home/.local/share/roomlock" || !fs::is_directory(folder.path)) return 2;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
