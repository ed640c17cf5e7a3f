// The help dialog: asking for help closes it and opens a mail to support that names the level the
// player is on, through the game's link opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_object.hpp"
#include "game/ui/components/application.hpp"
#include "game/ui/dialogs/ui_help_dialog.hpp"
#include "menu_fixture.hpp"

namespace menu_test {
namespace {

using engine::SystemLanguage;
using Game::UI::Application;
using Game::UI::Dialogs::UIHelpDialog;

// The help dialog is shown through the dialog manager and one of its two buttons is tapped; the
// links handed to the game's opener are then compared with the expected mail. A test sets up the
// levels first, enters a room if it needs one, and then calls AddHelp and OpenHelp in that order,
// since OpenHelp can only show a dialog already added. The percent encoding used in the mail link
// is tested separately, without a dialog.
class HelpDialogTest : public MenuTest {
protected:
    // The dialog, 800 x 600, with its two buttons: ask (left) and back (right).
    UIHelpDialog& AddHelp() {
        help = &AddDialog<UIHelpDialog>(UIDialog::Type::Help);
        help->supportAddress = "help@roomlock.test";
        auto* rt = engine::RectTransformOf(help->gameObject());
        rt->SetSizeDelta({800, 600});
        ask = &ui.BoxWith<engine::Image>("Ask", 50, 50, 350, 250, rt);
        ask->gameObject().AddComponent<engine::Button>().onClick.AddListener([this] { help->OnRequestHelp(); });
        back = &ui.BoxWith<engine::Image>("Back", 450, 50, 750, 250, rt);
        back->gameObject().AddComponent<engine::Button>().onClick.AddListener([this] { help->Continue(); });
        // A fixed version makes the mail body predictable: it appears there as "1.4.0".
        world.GetSystem<Application>().version = "1.4.0";
        Frames(1);
        return *help;
    }
    void OpenHelp() {
        manager->ShowDialog(UIDialog::Type::Help);
        Frames(30);
    }

    UIHelpDialog* help = nullptr;
    engine::Image* ask = nullptr;
    engine::Image* back = nullptr;
};

// One place to ask for help from, with the parts of the mail that depend on it. Both texts are
// written already percent-encoded, as they appear in the link.
struct MailCase {
    const char* where;
    int completed;     // of 20 levels
    int currentLevel;  // the room loaded, 0 for the menu
    const char* subject;
    const char* levelLine;
};

class HelpMail : public HelpDialogTest, public ::testing::WithParamInterface<MailCase> {};

// A loaded room decides the level: 7 is named although 12 are completed. In the menu it is the
// level after the completed ones, 13 after 12. With all 20 completed no level is left, so both the
// number in the subject and the level line drop out. The subject has the plain number, the body
// pads it to three digits. The lambda turns `where` into the test's name, so it must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, HelpMail,
    ::testing::Values(MailCase{"InARoom", 12, 7, "Need%20help%20with%20level%207", "Level%3A%20007%0A"},
                      MailCase{"InTheMenu", 12, 0, "Need%20help%20with%20level%2013", "Level%3A%20013%0A"},
                      MailCase{"AllPlayedThrough", 20, 0, "Need%20help", ""}),
    [](const ::testing::TestParamInfo<MailCase>& info) { return std::string(info.param.where); });

TEST_P(HelpMail, AskingForHelpClosesTheDialogAndMailsSupportNamingTheLevel) {
    const MailCase c = GetParam();
    AddLevels(20, c.completed, SystemLanguage::German);
    // 0 means that no room is entered and the player stays in the menu.
    if (c.currentLevel) EnterLevel(c.currentLevel);
    AddHelp();
    OpenHelp();
    ui.Tap(Centre(*ask));

    EXPECT_EQ(manager->GetCurrentDialog(), nullptr) << "asking closes the dialog";
    // Stops the test unless there is exactly one link, so reading opened[0] is valid.
    ASSERT_EQ(links->opened.size(), 1u);
    // The whole link is compared, so the order of the lines counts too. The game runs in German
    // here, yet the mail's own words and the language name are English.
    EXPECT_EQ(links->opened[0], std::string("mailto:help@roomlock.test?subject=") + c.subject +
                                    "&body=Game%20version%3A%201.4.0%0A" + c.levelLine + "Language%3A%20German%0A%0A");
}

TEST_F(HelpDialogTest, BackClosesTheDialogWithoutAMail) {
    AddLevels(5, 0);
    AddHelp();
    OpenHelp();
    ui.Tap(Centre(*back));
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    EXPECT_TRUE(links->opened.empty());
}

TEST(HelpMailText, EverythingButUnreservedCharactersIsPercentEncoded) {
    EXPECT_EQ(UIHelpDialog::PercentEncode("a-Z_0.9~"), "a-Z_0.9~");
    // A line break becomes %0A, and & = ? # are encoded as well, because they would otherwise end
    // or split the fields of the link.
    EXPECT_EQ(UIHelpDialog::PercentEncode("a b&c=d?e#f\n%"), "a%20b%26c%3Dd%3Fe%23f%0A%25");
    // Encoding works on the UTF-8 bytes, not on characters: ü is two bytes and gives %C3%BC.
    EXPECT_EQ(UIHelpDialog::PercentEncode("Stufe ü"), "Stufe%20%C3%BC");
}

}  // namespace
}  // namespace menu_test
