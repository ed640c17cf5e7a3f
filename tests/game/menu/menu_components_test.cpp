// The small interface components of the menu and its dialogs: every one as templates name it,
// the platform filter, the template placeholder, the external link on an invisible touch target,
// the quit dialog and the version label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_manager.hpp"
#include "engine/assets/instantiate.hpp"
#include "engine/assets/template.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/prefs_test_support.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_object.hpp"
#include "game/ui/components/application.hpp"
#include "game/ui/components/ui_external_link.hpp"
#include "game/ui/components/ui_language_button.hpp"
#include "game/ui/components/ui_platform_visibility.hpp"
#include "game/ui/components/ui_prefab_block.hpp"
#include "game/ui/components/ui_show_dialog_button.hpp"
#include "game/ui/components/ui_touchable.hpp"
#include "game/ui/components/ui_version_label.hpp"
#include "game/ui/dialogs/ui_help_dialog.hpp"
#include "game/ui/dialogs/ui_quit_dialog.hpp"
#include "game/ui/screens/ui_menu_screen.hpp"
#include "menu_fixture.hpp"

namespace menu_test {
namespace {

using engine::SystemLanguage;
using Game::UI::Application;
using Game::UI::UIExternalLink;
using Game::UI::UIPlatformVisibility;
using Game::UI::UIPrefabBlock;
using Game::UI::UITouchable;

// Collects the parser's messages and puts the first one in the failure text. EXPECT_TRUE does not
// stop the test and ASSERT_TRUE cannot be used in a function that returns a value, so after a
// failed parse the caller receives an empty pointer.
std::shared_ptr<engine::Template> Parse(engine::World& world, const char* path, const char* json) {
    std::vector<std::string> errors;
    auto tpl = engine::Template::Parse(world.GetSystem<engine::AssetManager>(), path, json, errors);
    // The check for an empty list comes first because front() on an empty vector is undefined, and
    // a missing template need not have left a message.
    EXPECT_TRUE(tpl) << (errors.empty() ? "" : errors.front());
    return tpl;
}

// One template holds the components by their registered names, so a renamed type or field shows up
// here instead of in the game's own templates. Most references are null: the test is about names
// and plain values, and two of those nulls are expected to be reported as errors.
TEST_F(MenuTest, TemplatesNameEveryMenuComponentAndItsFields) {
    // Object references are paths from the root of the template, not from the object that has the
    // field. The mark below Button is therefore "Button/Mark" even in a component that sits on
    // Button itself.
    auto tpl = Parse(world, "templates/menu/all.json", R"({
      "name": "Interface",
      "children": [
        {"name": "Menu", "components": [{"type": "UIMenuScreen", "fields": {
          "type": "Menu", "continueHintLabel": null, "levelsProgressLabel": null, "hogProgressLabel": null,
          "_adsButtonTransform": null, "moreGamesLink": "https://example.org/games"}}]},
        {"name": "Levels", "components": [{"type": "UILevelsDialog", "fields": {
          "type": "Levels", "animationType": "Move", "scrollRectComponent": null, "levelButtonsContainer": null,
          "levelButtonPrefab": null}}]},
        {"name": "Quit", "components": [{"type": "UIQuitDialog", "fields": {"type": "Quit"}}]},
        {"name": "Help", "components": [{"type": "UIHelpDialog", "fields": {"type": "Help",
          "supportAddress": "help@roomlock.test"}}]},
        {"name": "Button", "components": [
          {"type": "UIShowDialogButton", "fields": {"type": "Levels"}},
          {"type": "UIExternalLink", "fields": {"urlAndroid": "https://example.org/a", "urlIOS": "https://example.org/i"}},
          {"type": "UITouchable", "fields": {"raycastTarget": false}},
          {"type": "UILevelIdLabel"}, {"type": "UIVersionLabel"},
          {"type": "UILevelButton", "fields": {"openedColor": "#ffffff", "closedColor": "#808080",
            "openedSprite": null, "closedSprite": null, "completedCheckmark": "Button/Mark", "label": null}}],
         "children": [{"name": "Mark"}]},
        {"name": "German", "components": [{"type": "UILanguageButton", "fields": {"language": "German", "mark": "German/Mark"}}],
         "children": [{"name": "Mark"}]},
        {"name": "Desktop", "components": [{"type": "UIPlatformVisibility", "fields": {"requiredPlatform": "Android"}}]},
        {"name": "Block", "components": [{"type": "UIPrefabBlock", "fields": {"prefab": null}}]}
      ]})");
    ASSERT_TRUE(tpl);
    prefs_test::QuietLog quiet;
    // The capture has to exist before Instantiate: no frame is stepped afterwards, so the two
    // errors looked for at the end are logged while the tree is being created.
    engine::LogCapture log(engine::LogLevel::Error);
    engine::GameObject* root = engine::Instantiate(world, *tpl, ui.root);
    ASSERT_NE(root, nullptr);
    engine::Transform* german = root->transform().Find("German");
    engine::Transform* button = root->transform().Find("Button");
    ASSERT_TRUE(german && button);
    // The JSON gives enum fields as names. Comparing with the enum's value shows that the text
    // "German" was really converted, where a field left at its default could go unnoticed.
    EXPECT_EQ(german->gameObject().GetComponent<Game::UI::UILanguageButton>()->language, SystemLanguage::German);
    EXPECT_EQ(button->gameObject().GetComponent<Game::UI::UIShowDialogButton>()->type, UIDialog::Type::Levels);
    engine::Transform* menu = root->transform().Find("Menu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->gameObject().GetComponent<Game::UI::Screens::UIMenuScreen>()->moreGamesLink, "https://example.org/games");
    EXPECT_TRUE(log.Contains("no template to put in its place")) << "an empty placeholder says so";
    // This one comes from the Levels dialog, whose levelButtonsContainer is null in the template;
    // the message before it comes from the Block object with its null prefab.
    EXPECT_TRUE(log.Contains("no levelButtonsContainer"));
}

// The test world counts as Android, so "Any" and "Android" stay active and "iOS" is switched off.
// No frame is stepped anywhere in this test: the filter has to act during Instantiate or
// SetActive, before an object could be drawn once.
TEST_F(MenuTest, ObjectsForAnotherPlatformAreNeverShown) {
    auto tpl = Parse(world, "templates/menu/platforms.json", R"({
      "name": "Links",
      "children": [
        {"name": "Any", "components": [{"type": "UIPlatformVisibility", "fields": {"requiredPlatform": "Any"}}]},
        {"name": "Android", "components": [{"type": "UIPlatformVisibility", "fields": {"requiredPlatform": "Android"}}]},
        {"name": "iOS", "components": [{"type": "UIPlatformVisibility", "fields": {"requiredPlatform": "iOS"}}]},
        {"name": "Later", "active": false, "children": [
          {"name": "iOSToo", "components": [{"type": "UIPlatformVisibility", "fields": {"requiredPlatform": "iOS"}}]}]}
      ]})");
    engine::GameObject* root = engine::Instantiate(world, *tpl, ui.root);
    ASSERT_NE(root, nullptr);
    engine::Transform& t = root->transform();
    EXPECT_TRUE(t.Find("Any")->gameObject().activeSelf());
    EXPECT_TRUE(t.Find("Android")->gameObject().activeSelf());
    EXPECT_FALSE(t.Find("iOS")->gameObject().activeSelf());
    t.Find("Later")->gameObject().SetActive(true);  // created when first shown
    // activeSelf reads the object's own flag. Its parent has just been activated, so false here
    // can only mean that the filter switched off the object itself.
    EXPECT_FALSE(t.Find("Later/iOSToo")->gameObject().activeSelf());
}

// The placeholder stands between two siblings, because with fewer neighbours a copy appended at
// the end of the row could not be told from one put in the right place.
TEST_F(MenuTest, APlaceholderGivesItsPlaceAmongItsSiblingsToACopyOfItsTemplate) {
    auto block = Parse(world, "templates/menu/block.json",
                       R"({"name": "Block", "children": [{"name": "Inner"}]})");
    engine::GameObject& row = engine::CreateUIObject(world, "Row", ui.root);
    // The row is built as one construction that ends with EndConstruction, so the prefab is
    // assigned and "Last" is in place before the placeholder is due to do its work. Without the
    // bracket it might start with an empty prefab.
    world.BeginConstruction();
    engine::CreateUIObject(world, "First", &row.transform());
    engine::GameObject& holder = engine::CreateUIObject(world, "Placeholder", &row.transform());
    holder.AddComponent<UIPrefabBlock>().prefab = engine::AssetRef<engine::Template>("templates/menu/block.json", block);
    engine::CreateUIObject(world, "Last", &row.transform());
    world.EndConstruction(&row);
    Frames(1);  // the placeholder goes at the end of the frame

    std::vector<std::string> names;
    for (engine::Transform* child : row.transform().children()) names.push_back(child->gameObject().name());
    // The names are compared in sibling order, which checks two things at once: the placeholder is
    // gone and the copy has its index. A copy that was merely appended would give First, Last,
    // Block(Clone).
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Block(Clone)", "Last"}));
    EXPECT_NE(row.transform().Find("Block(Clone)/Inner"), nullptr);
}

// The touch area covers x 100 to 500 and y 100 to 300, so both taps at (300, 200) hit its middle.
// The link has a different address for each platform, and the Android one is expected.
TEST_F(MenuTest, AnExternalLinkOnAnInvisibleTouchTargetOpensItsAddressWhenTapped) {
    UITouchable& area = ui.BoxWith<UITouchable>("PrivacyArea", 100, 100, 500, 300);
    auto& link = area.gameObject().AddComponent<UIExternalLink>();
    link.urlAndroid = "https://example.org/privacy";
    link.urlIOS = "https://example.org/privacy-ios";
    engine::UIMesh mesh;
    // A quad is put into the mesh beforehand, so an empty mesh afterwards proves that PopulateMesh
    // clears what it is given. With an empty mesh to begin with, a method that did nothing would
    // pass as well.
    mesh.AddQuad({0, 0, 1, 1}, 0, 0, 1, 1);
    area.PopulateMesh(mesh, {});
    EXPECT_TRUE(mesh.empty()) << "it draws nothing";
    Frames(1);

    ui.Tap({300, 200});
    EXPECT_EQ(links->opened, std::vector<std::string>{"https://example.org/privacy"});

    prefs_test::QuietLog quiet;
    engine::LogCapture log(engine::LogLevel::Error);
    // Only the Android address is cleared and the iOS one stays set. The count of opened links
    // must remain 1, so the link does not fall back to the other platform's address but logs an
    // error.
    link.urlAndroid.clear();
    ui.Tap({300, 200});
    EXPECT_EQ(links->opened.size(), 1u);
    EXPECT_TRUE(log.Contains("has no address"));
}

// Both buttons are wired by hand to the dialog's Quit and Continue. The No answer is tried first,
// because the quit request is checked at the end and must come from the Yes answer alone.
TEST_F(MenuTest, TheQuitDialogEndsTheApplicationOrJustCloses) {
    auto& quit = AddDialog<Game::UI::Dialogs::UIQuitDialog>(UIDialog::Type::Quit);
    auto* rt = engine::RectTransformOf(quit.gameObject());
    rt->SetSizeDelta({800, 600});
    auto& yes = ui.BoxWith<engine::Image>("Yes", 50, 50, 350, 250, rt);
    yes.gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { quit.Quit(); });
    auto& no = ui.BoxWith<engine::Image>("No", 450, 50, 750, 250, rt);
    no.gameObject().AddComponent<engine::Button>().onClick.AddListener([&] { quit.Continue(); });
    int quits = 0;
    // The handler only counts, which lets the test observe the request and go on running after it.
    world.GetSystem<Application>().SetQuitHandler([&] { ++quits; });
    Frames(1);

    manager->ShowDialog(UIDialog::Type::Quit);
    // The dialog gets 30 frames to settle before the tap, since Centre reads the button's position
    // at that moment and a button still moving could be missed.
    Frames(30);
    ui.Tap(Centre(no));
    // Checked without stepping a frame: Continue has to clear the current dialog within the tap
    // itself.
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    EXPECT_EQ(quits, 0);

    manager->ShowDialog(UIDialog::Type::Quit);
    Frames(30);
    ui.Tap(Centre(yes));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(world.GetSystem<Application>().quitRequested());
}

TEST_F(MenuTest, TheVersionLabelShowsTheApplicationsVersionInThePlayersLanguage) {
    // The levels come first because AddLevels saves the language and creates the GameManager, and
    // the label needs the player's language when it writes its text. The version is likewise set
    // before the label is added.
    AddLevels(3, 0, SystemLanguage::Russian);
    world.GetSystem<Application>().version = "2.3.4";
    auto& label = ui.BoxWith<engine::Text>("Version", 0, 0, 300, 60);
    label.gameObject().AddComponent<Game::UI::UIVersionLabel>();
    Frames(1);
    EXPECT_EQ(label.text(), "Версия: 2.3.4");

    // A build that says nothing shows the version it was built as.
    EXPECT_EQ(Application(world).version, ROOMLOCK_VERSION);
}

}  // namespace
}  // namespace menu_test
