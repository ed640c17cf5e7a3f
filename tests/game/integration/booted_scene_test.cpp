// The booted game scene driven as a player drives it: the interface manager's screens and dialogs,
// the back key, one dialog replacing another, the language and the sound switch chosen by taps and
// kept across a restart, and the transition gates swallowing taps while closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "booted_scene_fixture.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/localisation/translations.hpp"
#include "game/localisation/ui_localized_text.hpp"
#include "game/ui/ui_gates.hpp"

namespace {

using namespace scene_test;
using engine::SystemLanguage;
using Game::Managers::AudioManager;
using Game::Managers::LanguageManager;
using Type = UIDialog::Type;

using SceneTest = BootedScene;

// One row of the table that the first test walks. The type goes to ShowDialog, the object name
// finds the node the manager must then report as current, and the close path picks the way out.
// The path is relative to the dialog, so RewardedDialog with "Buttons/CancelButton" is tapped at
// "Dialogs/RewardedDialog/Buttons/CancelButton".
struct DialogCase {
    Type type;
    const char* object;  // under GUI/Dialogs
    const char* close;   // its close button under the dialog, or null: closed through HideDialog
};

// The sixteen rows match the dialog count asserted in the test below. That count comes from the
// manager and not from this table, so a dialog added to the scene needs both a new row here and a
// new number there.
const DialogCase DIALOGS[] = {
    {Type::Pause, "PauseDialog", "CloseButton"},
    {Type::Help, "HelpDialog", "CloseButton"},
    {Type::Rate, "RateDialog", "CloseButton"},
    {Type::LastLevel, "LastLevelDialog", "CloseButton"},
    {Type::Levels, "LevelsDialog", "CloseButton"},
    {Type::Language, "LanguageDialog", "CloseButton"},
    {Type::Quit, "QuitDialog", "NoButton"},
    {Type::HogLocations, "HogLocationsDialog", "CloseButton"},
    {Type::HogCompleted, "HogCompletedDialog", nullptr},
    {Type::HogMessage, "HogMessageDialog", nullptr},
    {Type::HogFailed, "HogFailedDialog", nullptr},
    {Type::Rewarded, "RewardedDialog", "Buttons/CancelButton"},
    {Type::PrivacyPolicy, "PrivacyDialog", nullptr},
    {Type::Hint, "HintDialog", "CloseButton"},
    {Type::NoHints, "NoHintsDialog", "CloseButton2"},
    {Type::NoAds, "NoAdsDialog", "CloseButton"},
};

TEST_F(SceneTest, EveryDialogOpensOverTheMenuAndClosesWithTheOverlay) {
    ASSERT_NE(ui().GetCurrentScreen(), nullptr);
    EXPECT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Menu);
    EXPECT_TRUE(Gui("Screens/MenuScreen").activeInHierarchy());
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(ui().dialogs().size(), 16u);

    // Created after the boot has finished, so the check at the end concerns only what is logged
    // while the dialogs open and close.
    engine::LogCapture problems(engine::LogLevel::Warning);
    for (const DialogCase& c : DIALOGS) {
        SCOPED_TRACE(c.object);
        // Looked up before ShowDialog, while the dialog is still hidden, so the later comparison
        // by address has an independent object to match.
        engine::GameObject& dialog = Gui(std::string("Dialogs/") + c.object);
        ui().ShowDialog(c.type);
        // 0.6 s comes to 36 frames (0.6 * 60, rounded), enough for the dialog and the overlay to
        // settle before they are checked.
        Seconds(0.6f);
        ASSERT_NE(ui().GetCurrentDialog(), nullptr);
        EXPECT_EQ(ui().GetCurrentDialog()->type, c.type);
        EXPECT_EQ(&ui().GetCurrentDialog()->gameObject(), &dialog);
        EXPECT_TRUE(dialog.activeInHierarchy());
        EXPECT_TRUE(OverlayShown());

        // Both ways out must clear the current dialog promptly: a Tap has stepped just two frames
        // by the next check, and HideDialog none. The object itself stays active longer, which is
        // why its state is checked only after another 36 frames.
        if (c.close) Tap(std::string("Dialogs/") + c.object + "/" + c.close);
        else ui().HideDialog({}, false);
        EXPECT_EQ(ui().GetCurrentDialog(), nullptr) << "the close did not reach the manager";
        Seconds(0.6f);
        EXPECT_FALSE(dialog.activeInHierarchy());
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Menu);
    }
    // The message is evaluated only when the check fails, so front() is reached only with at least
    // one captured line.
    EXPECT_TRUE(problems.Lines().empty()) << problems.Lines().front();
}

TEST_F(SceneTest, TheBackKeyPausesTheGameAndDoesNothingOnTheMenu) {
    PressBack();
    Seconds(0.5f);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr) << "the back key opened a dialog on the menu";
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Menu);

    // The same key is tried again on the other screen. The frame after the switch lets the game
    // screen take over before the key arrives.
    ui().SwitchScreen(UIScreen::Type::Game);
    Frames(1);
    PressBack();
    // PressBack steps two frames, so the manager must name Pause as current well before the dialog
    // has finished sliding in. What is visible is checked after the wait.
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(ui().GetCurrentDialog()->type, Type::Pause);
    Seconds(0.5f);
    EXPECT_TRUE(Gui("Dialogs/PauseDialog").activeInHierarchy());
    EXPECT_TRUE(OverlayShown());

    // A second press closes what the first one opened, and the player must be back on the game
    // screen and not on the menu.
    PressBack();
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr);
    Seconds(0.6f);
    EXPECT_FALSE(Gui("Dialogs/PauseDialog").activeInHierarchy());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(ui().GetCurrentScreen()->type, UIScreen::Type::Game);
}

TEST_F(SceneTest, ADialogOpenedOverAnotherReplacesItUnderOneOverlay) {
    Tap("Screens/MenuScreen/LevelsButton");
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(ui().GetCurrentDialog()->type, Type::Levels);
    Seconds(0.5f);

    ui().ShowDialog(Type::Quit);
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(ui().GetCurrentDialog()->type, Type::Quit);
    engine::GameObject& levels = Gui("Dialogs/LevelsDialog");
    // Checking frame by frame catches an overlay that drops out for a single frame during the
    // swap, which one check at the end would miss. The ten frames last a sixth of a second, so a
    // slide-out shorter than that would fail the activeSelf check here.
    for (int frame = 0; frame < 10; ++frame) {  // while Levels slides out
        Frames(1);
        EXPECT_TRUE(OverlayShown()) << "frame " << frame;
        EXPECT_TRUE(levels.activeSelf()) << "frame " << frame;
    }
    // Thirty more frames, forty since Quit was shown, by which time Levels must be switched off
    // and the overlay must belong to Quit alone.
    Seconds(0.5f);
    EXPECT_FALSE(levels.activeSelf());
    EXPECT_TRUE(Gui("Dialogs/QuitDialog").activeInHierarchy());
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(ui().GetCurrentDialog()->type, Type::Quit);
}

// Every enabled caption under the GUI with its key; the check compares its text with `language`.
void ExpectCaptionsIn(engine::World& world, SystemLanguage language) {
    // Counts the captions compared, so that a search which finds nothing cannot pass as success.
    int checked = 0;
    for (Game::UI::UILocalizedText* caption : world.FindObjectsOfType<Game::UI::UILocalizedText>()) {
        auto* label = caption->gameObject().GetComponent<engine::Text>();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(label, nullptr) << caption->gameObject().name();
        EXPECT_EQ(label->text(), Game::Translations::GetValue(language, caption->key))
            << caption->gameObject().transform().parent()->gameObject().name() << "/" << caption->gameObject().name();
        ++checked;
    }
    EXPECT_GT(checked, 10);  // the menu's buttons and links, the open dialog's captions
}

TEST_F(SceneTest, TheLanguageChosenByTapsRelabelsTheInterfaceAndIsSaved) {
    // A precondition of the whole test: if both languages gave the same word, a label that was
    // never changed would still pass.
    ASSERT_NE(Game::Translations::GetValue(SystemLanguage::German, "MenuLevels"),
              Game::Translations::GetValue(SystemLanguage::English, "MenuLevels"));
    ExpectCaptionsIn(*world, SystemLanguage::English);

    Tap("Screens/MenuScreen/Links/LanguageButton/Button");
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(ui().GetCurrentDialog()->type, Type::Language);
    Seconds(0.5f);

    // The tap alone must relabel everything: the captions are compared right after its two frames,
    // with no restart and no reopening of the dialog.
    Tap("Dialogs/LanguageDialog/Language_de");
    EXPECT_EQ(LanguageManager::CurrentLanguage(), SystemLanguage::German);
    ExpectCaptionsIn(*world, SystemLanguage::German);
    // The choice is stored as a plain integer, 15 for German, and -1 would mean the key is absent.
    // This reads the running world's preferences; that the value outlives the world is shown by
    // the boot below.
    EXPECT_EQ(world->GetSystem<engine::Preferences>().GetInt("Game.Language", -1), 15);
    EXPECT_TRUE(Gui("Dialogs/LanguageDialog/Language_de/Mark").activeSelf());
    EXPECT_FALSE(Gui("Dialogs/LanguageDialog/Language_en/Mark").activeSelf());

    // And the next run starts in German.
    Boot();
    // Boot was called with default settings, the same as for the English start, so German can only
    // have come from the data folder.
    EXPECT_EQ(LanguageManager::CurrentLanguage(), SystemLanguage::German);
    ExpectCaptionsIn(*world, SystemLanguage::German);
}

TEST_F(SceneTest, TheSoundSwitchIsKeptForTheNextRun) {
    ASSERT_EQ(AudioManager::Instance()->GetSoundState(), AudioManager::State::Playing);
    AudioManager::Instance()->ToggleSounds();
    // OnDisk opens its own store on the folder and so sees only what has been written out. The
    // stored value is 1 while muted and 0 while playing, as the second half of the test confirms.
    EXPECT_EQ(OnDisk("Game.SoundsEnabled"), 1) << "muting is flushed at once";

    Boot();
    // The manager is fetched anew through Instance() because Boot destroyed the previous world; a
    // pointer kept from before would dangle.
    EXPECT_EQ(AudioManager::Instance()->GetSoundState(), AudioManager::State::Muted);
    AudioManager::Instance()->ToggleSounds();
    EXPECT_EQ(OnDisk("Game.SoundsEnabled"), 0);
}

// A player whose device speaks Russian.
class RussianSceneTest : public BootedScene {
protected:
    // Used by SetUp for the first boot only. A test here that calls Boot() without arguments gets
    // default settings, not Russian.
    Game::BootSettings Settings() const override {
        Game::BootSettings settings;
        settings.systemLanguage = SystemLanguage::Russian;
        return settings;
    }
};

TEST_F(RussianSceneTest, ClosedGatesShowATipAndSwallowTaps) {
    ASSERT_EQ(LanguageManager::CurrentLanguage(), SystemLanguage::Russian);
    Game::UI::UIGates* gates = ui().GetGates();
    ASSERT_NE(gates, nullptr);

    gates->Close();
    Seconds(1.0f);
    auto* tip = Gui("Gates/GateBottom/Content/TipPlate/TipLabel").GetComponent<engine::Text>();
    ASSERT_NE(tip, nullptr);
    std::vector<std::string> tips;
    // The gates may show one of several tips, so the test builds all six accepted texts, Hint00 to
    // Hint05, each as the translated word "Hint", a colon and the tip, and asks only that the
    // label is among them.
    for (int i = 0; i <= 5; ++i) {
        const std::string key = "Hint0" + std::to_string(i);
        tips.push_back(Game::Translations::GetValue(SystemLanguage::Russian, "Hint") + ": " +
                       Game::Translations::GetValue(SystemLanguage::Russian, key));
    }
    EXPECT_NE(std::find(tips.begin(), tips.end(), tip->text()), tips.end()) << tip->text();

    // Tap succeeds as long as the button exists and has a place on the screen; whether the tap was
    // taken shows only in the dialog. The half second gives a late opening time to appear.
    Tap("Screens/MenuScreen/LevelsButton");
    Seconds(0.5f);
    EXPECT_EQ(ui().GetCurrentDialog(), nullptr) << "a tap went through the closed gates";

    gates->Open();
    Seconds(1.0f);
    // The same tap with the gates open is the control: it proves that the gates, and not a wrong
    // path or position, stopped the first one.
    Tap("Screens/MenuScreen/LevelsButton");
    ASSERT_NE(ui().GetCurrentDialog(), nullptr);
    EXPECT_EQ(ui().GetCurrentDialog()->type, Type::Levels);
}

}  // namespace
