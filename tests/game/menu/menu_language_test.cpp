// A language picked in the language dialog reaches every text of the open menu at once, the
// version line included.
#include <gtest/gtest.h>

#include <string>

#include "../integration/booted_scene_fixture.hpp"
#include "engine/ui/text.hpp"

namespace {

using namespace scene_test;

// Goes through the menu as a player does: opens the language dialog, picks a language, closes the
// dialog with Continue and reads the version line.
class MenuLanguageTest : public BootedScene {};

TEST_F(MenuLanguageTest, TheVersionLineFollowsALanguagePickedInTheDialog) {
    auto version = [&] { return Gui("Screens/MenuScreen/Version").GetComponent<engine::Text>()->text(); };
    // rfind with position 0 can match at the very start alone, so a result of 0 means "begins
    // with"; the version number after the prefix stays free.
    ASSERT_EQ(version().rfind("Version: ", 0), 0u) << version();
    struct Case {
        const char* button;
        const char* prefix;
    };
    // German and English share a prefix, so Russian and French stand between them: a line left
    // over from the round before then fails the check.
    for (const Case& c : {Case{"Language_ru", "Версия: "}, Case{"Language_de", "Version: "},
                          Case{"Language_fr", "Version\u202f: "}, Case{"Language_en", "Version: "}}) {
        SCOPED_TRACE(c.button);
        Tap("Screens/MenuScreen/Links/LanguageButton/Button");
        Seconds(0.6f);
        Tap(std::string("Dialogs/LanguageDialog/") + c.button);
        Tap("Dialogs/LanguageDialog/ContinueButton");
        Seconds(0.6f);
        EXPECT_EQ(version().rfind(c.prefix, 0), 0u) << version();
    }
}

}  // namespace
