// The menu screen: its three progress labels in the player's language, refreshed when it is shown
// and when the language changes (also from the language dialog open over it), Continue, the
// language buttons' marks, and the promotional button's wiggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_object.hpp"
#include "game/hidden_objects/hog_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/ui/components/ui_language_button.hpp"
#include "game/ui/components/ui_show_dialog_button.hpp"
#include "game/ui/screens/ui_menu_screen.hpp"
#include "game/ui/ui_button.hpp"
#include "menu_fixture.hpp"

namespace menu_test {
namespace {

using engine::SystemLanguage;
using Game::UI::UILanguageButton;
using Game::UI::UIShowDialogButton;
using Game::UI::Screens::UIMenuScreen;

// Builds a menu by hand on top of MenuTest and reads back what it displays. A test first saves
// progress through AddLevels and, if it needs stars, AddHiddenObjects, then calls AddMenu and
// switches to the Menu screen, which refreshes the labels. Labels and Marks take the current state
// from the widgets the Add methods stored in the fixture, so those must have run before. Taps go
// through the interface at a widget's centre, while screen switches are asked of the manager
// directly.
class MenuScreenTest : public MenuTest {
protected:
    // The menu over the whole screen with its three labels and, at (40..240, 40..240), a button
    // that opens the language dialog.
    UIMenuScreen& AddMenu() {
        menu = &AddScreen<UIMenuScreen>(UIScreen::Type::Menu, "Menu");
        auto* rt = engine::RectTransformOf(menu->gameObject());
        // Anchors on the parent's corners together with a zero size delta stretch the menu over
        // its whole parent, so the boxes below can be given in screen pixels.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        continueHint = &ui.BoxWith<engine::Text>("ContinueHint", 300, 900, 780, 960, rt);
        levelsProgress = &ui.BoxWith<engine::Text>("LevelsProgress", 300, 800, 780, 860, rt);
        hogProgress = &ui.BoxWith<engine::Text>("HogProgress", 300, 700, 780, 760, rt);
        menu->continueHintLabel = continueHint;
        menu->levelsProgressLabel = levelsProgress;
        menu->hogProgressLabel = hogProgress;
        languageButton = &ui.BoxWith<engine::Image>("Language", 40, 40, 240, 240, rt);
        languageButton->gameObject().AddComponent<UIShowDialogButton>().type = UIDialog::Type::Language;
        return *menu;
    }

    // The language dialog (a plain dialog) 1000 x 1000 with one button per language in a column,
    // each 200 tall, and a mark on each.
    UIDialog& AddLanguageDialog(std::vector<SystemLanguage> choices) {
        UIDialog& dialog = AddDialog(UIDialog::Type::Language);
        auto* rt = engine::RectTransformOf(dialog.gameObject());
        rt->SetSizeDelta({1000, 1000});
        // The column is filled from the top edge down in steps of 220, which leaves gaps of 20:
        // the first button spans 800 to 1000, the second 580 to 780, the third 360 to 560. A fifth
        // would start at -80, below the dialog's edge.
        float top = 1000;
        for (SystemLanguage language : choices) {
            auto& face = ui.BoxWith<engine::Image>(engine::systemLanguageName(language), 100, top - 200, 900, top, rt);
            top -= 220;
            engine::GameObject& mark = engine::CreateUIObject(world, "Mark", &face.transform());
            auto& button = face.gameObject().AddComponent<UILanguageButton>();
            button.language = language;
            button.mark = &mark;
            // Kept in the order of `choices`, so an index into Marks or TapLanguage is the
            // position in the list the test passed.
            languageButtons.push_back(&button);
        }
        return dialog;
    }

    // The hidden-object mode with its four locations' saved scores; every star takes 100 points.
    void AddHiddenObjects(std::vector<int> scores) {
        engine::Preferences& store = world.GetSystem<engine::Preferences>();
        using Location = Game::HOG::HOGLocationData;
        const Location::LocationType types[] = {Location::LocationType::Maya, Location::LocationType::England,
                                                Location::LocationType::DaVinci, Location::LocationType::Steampunk};
        engine::GameObject& go = world.CreateObject("HOGManager");
        world.BeginConstruction();
        auto& hog = go.AddComponent<Game::Managers::HOGManager>();
        // Five thresholds make five stars the most a location can give, hence 20 for four
        // locations.
        hog.scoresTable = {100, 100, 100, 100, 100};
        for (size_t i = 0; i < scores.size(); ++i) {
            // The score goes in through the preferences under the location's own key, as a saved
            // game would hold it, and before EndConstruction completes the manager.
            store.SetInt(Location::ScoreKey(types[i]), scores[i]);
            hog.locations.push_back({"templates/none.json", types[i], 0});
        }
        world.EndConstruction(&go);
    }

    // The order is fixed: Continue hint, levels, stars. The expected lists in the tests rely on
    // it.
    std::vector<std::string> Labels() const {
        return {continueHint->text(), levelsProgress->text(), hogProgress->text()};
    }
    // Reads each mark's own active flag, not whether it is visible on the screen, so the answer
    // also holds while the dialog around the marks is hidden.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (UILanguageButton* b : languageButtons) marks.push_back(b->mark->activeSelf());
        return marks;
    }
    void TapLanguage(size_t index) { ui.Tap(Centre(*languageButtons.at(index))); }

    UIMenuScreen* menu = nullptr;
    engine::Text* continueHint = nullptr;
    engine::Text* levelsProgress = nullptr;
    engine::Text* hogProgress = nullptr;
    engine::Image* languageButton = nullptr;
    std::vector<UILanguageButton*> languageButtons;
};

TEST_F(MenuScreenTest, TheLabelsShowTheProgressInThePlayersLanguage) {
    struct Case {
        SystemLanguage language;
        std::vector<std::string> labels;
    };
    // Whole strings are compared because the languages differ in punctuation too: English writes
    // 12/60 closed up, German and French put spaces around the slash, and French has a narrow
    // no-break space before the colon.
    const Case cases[] = {
        {SystemLanguage::English, {"Level 013", "Completed: 12/60", "Stars: 7/20"}},
        {SystemLanguage::German, {"Level 013", "Abgeschlossen: 12 / 60", "Sterne: 7 / 20"}},
        {SystemLanguage::French, {"Niveau\u202f: 013", "Achevé\u202f: 12 / 60", "Étoiles\u202f: 7 / 20"}},
    };
    AddLevels(60, 12);
    AddHiddenObjects({250, 500, 0, 99});  // 2 + 5 + 0 + 0 stars of 4 x 5
    AddMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::systemLanguageName(c.language));
        // A plain assignment to the saved data, not a call to ChangeLanguage, so it is the showing
        // of the menu below that has to bring the new language to the labels.
        game->GetPreferencesData().language = c.language;  // as saved before this start
        // Leaving for the Game screen first makes the next switch a real showing of the menu in
        // every round, the later ones included, where the menu is already up.
        manager->SwitchScreen(UIScreen::Type::Game);
        manager->SwitchScreen(UIScreen::Type::Menu);
        EXPECT_EQ(Labels(), c.labels);
    }
}

TEST_F(MenuScreenTest, TheLabelsFollowProgressMadeWhileTheMenuWasHidden) {
    AddLevels(5, 4, SystemLanguage::German);
    AddMenu();
    manager->SwitchScreen(UIScreen::Type::Menu);
    // Four of five are completed, so the fifth is next and its number is padded to three digits.
    // No hidden-object manager was added, which gives 0 / 0 stars.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Level 005", "Abgeschlossen: 4 / 5", "Sterne: 0 / 0"}));

    manager->SwitchScreen(UIScreen::Type::Game);
    // Index 4 is level 5, the last one. Completing it leaves nothing to play, so the hint changes
    // from a level number to the message that all are done.
    game->levels[4].Complete(world.GetSystem<engine::Preferences>());
    manager->SwitchScreen(UIScreen::Type::Menu);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Alle Level abgeschlossen", "Abgeschlossen: 5 / 5", "Sterne: 0 / 0"}));
}

TEST_F(MenuScreenTest, ChoosingALanguageInTheDialogOverTheMenuChangesTheLabelsAndTheMarksAtOnce) {
    AddLevels(60, 12);
    AddMenu();
    UIDialog& dialog = AddLanguageDialog({SystemLanguage::English, SystemLanguage::German, SystemLanguage::Russian});
    Frames(1);  // the dialog registers; the buttons set their marks
    manager->SwitchScreen(UIScreen::Type::Menu);
    EXPECT_EQ(Labels()[0], "Level 013");
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));

    ui.Tap(Centre(*languageButton));
    // Gives the dialog time to open before it is checked and its buttons are tapped.
    Frames(30);
    ASSERT_EQ(manager->GetCurrentDialog(), &dialog);

    TapLanguage(1);
    // Nothing switches screens or steps further frames between the tap and these checks, so the
    // labels must follow the language change itself and not a new showing of the menu.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Level 013", "Abgeschlossen: 12 / 60", "Sterne: 0 / 0"}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
    // The choice is stored as the number of the enum value, the same form in which AddLevels
    // writes it. Renumbering SystemLanguage would break this and existing saves.
    EXPECT_EQ(world.GetSystem<engine::Preferences>().GetInt(Game::Data::PreferencesData::LANGUAGE_KEY), 15);
    EXPECT_EQ(manager->GetCurrentDialog(), &dialog) << "the dialog stays open";

    TapLanguage(2);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Уровень 013", "Пройдено: 12/60", "Звёзды: 0/0"}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));

    // A change from elsewhere while the dialog is closed: its marks follow too.
    manager->HideDialog(nullptr, true);
    language->ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Labels()[0], "Level 013");
}

TEST_F(MenuScreenTest, ContinuePlaysTheNextLevelOrSaysEverythingIsDone) {
    struct Case {
        int completed;  // of 3 levels
        int loads;      // the level Continue plays; 0: the LastLevel dialog instead
        const char* hint;
    };
    // With the last level reached but not solved it is still the one to play.
    for (Case c : {Case{1, 2, "Level 002"}, Case{2, 3, "Level 003"}, Case{3, 0, "All levels completed"}}) {
        SCOPED_TRACE("completed " + std::to_string(c.completed));
        // The world is built in the first round alone; the later rounds move the same levels
        // forward.
        if (!game) {
            AddLevels(3, c.completed);
            AddMenu();
            AddDialog(UIDialog::Type::LastLevel);
            Frames(1);
        }
        // Drops the room of the round before. Without this, the last round would still find a
        // level controller where it expects none.
        LeaveLevel();
        // Brings the levels to the state of this case. For completed = 2, level 2 is completed and
        // level 3 opened; for completed = 3, level 3 is completed and no index equals 3, so
        // nothing is opened.
        for (int i = 0; i < 3; ++i) {
            LevelData& level = game->levels[i];
            if (i < c.completed && level.state != State::Completed) level.Complete(world.GetSystem<engine::Preferences>());
            if (i == c.completed) level.Open(world.GetSystem<engine::Preferences>());
        }
        manager->HideDialog(nullptr, true);
        manager->SwitchScreen(UIScreen::Type::Menu);
        EXPECT_EQ(Labels()[0], c.hint);

        menu->Continue();
        // Returns at once when Continue started no load, as in the last case.
        WaitForRoom();
        if (c.loads) {
            ASSERT_NE(game->GetCurrentLevelController(), nullptr);
            EXPECT_EQ(game->GetCurrentLevelController()->GetLevelData().id, c.loads);
        } else {
            EXPECT_EQ(game->GetCurrentLevelController(), nullptr);
            ASSERT_NE(manager->GetCurrentDialog(), nullptr);
            EXPECT_EQ(manager->GetCurrentDialog()->type, UIDialog::Type::LastLevel);
        }
    }
}

TEST_F(MenuScreenTest, ThePromotionalButtonWigglesForTheMenusWholeLife) {
    AddLevels(3, 0);
    AddMenu();
    engine::Image& ads = ui.BoxWith<engine::Image>("Ads", 800, 40, 1000, 240, engine::RectTransformOf(menu->gameObject()));
    ads.gameObject().AddComponent<Game::UI::UIButton>();
    menu->SetAdsButtonTransform(engine::RectTransformOf(ads.gameObject()));
    manager->SwitchScreen(UIScreen::Type::Menu);
    // DeltaAngle gives the signed shortest turn from 0, so a tilt read as 350 degrees counts as
    // -10 and its absolute value is the real swing.
    auto angle = [&] { return engine::DeltaAngle(0, ads.transform().localEulerAngles().z); };

    // Sampled every frame: the punch swings within 15 degrees during the first second, then rests
    // for three seconds, then swings again.
    float swing = 0, rest = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        swing = std::max(swing, std::abs(angle()));
    }
    // Stops at frame 238, two short of the four-second cycle's end at 240, so that the start of
    // the next swing cannot count as movement during the rest.
    for (int frame = 61; frame <= 238; ++frame) {
        Frames(1);
        rest = std::max(rest, std::abs(angle()));
    }
    EXPECT_GT(swing, 5.0f);
    EXPECT_LE(swing, 15.01f);
    EXPECT_LT(rest, 0.01f);
    // Leads to frame 248, a few frames into the second swing, where the button must be visibly
    // tilted again.
    Frames(10);
    EXPECT_GT(std::abs(angle()), 1.0f) << "the second swing";

    // Pressing the button (its feedback stops its transform's tweens) and hiding the menu leave the
    // wiggle running.
    ui.Tap(Centre(ads));
    manager->SwitchScreen(UIScreen::Type::Game);
    // One full cycle of 240 frames, so the sampling below begins at about the same point of the
    // following swing. Any movement seen there was started after the tap and after the menu was
    // hidden.
    Frames(240);
    EXPECT_TRUE(menu->wiggling());
    float later = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        later = std::max(later, std::abs(angle()));
    }
    EXPECT_GT(later, 5.0f);
}

}  // namespace
}  // namespace menu_test
