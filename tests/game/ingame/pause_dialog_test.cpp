// The pause dialog and the level-skip offer on the booted scene, played through their buttons:
// continue, menu, skip with and without a video, the video badge, the hidden-object screen's
// reduced dialog, the sound switch, and the offer following the video's readiness.
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "ingame_scene_fixture.hpp"

namespace {

using namespace ingame_test;
using Type = scene_test::UIDialog::Type;
using Game::Managers::AudioManager;

// The tests open the pause dialog over a loaded level and press its buttons, then read the open
// dialog, the level number and the loading state. Skip has two paths: without a ready video it
// loads the next level directly, with one it first opens the Rewarded offer. Both dialogs adapt to
// outside state, so the tests change the video's readiness, the screen or the sound and check what
// is shown. Waits between a dialog's opening or closing and the next tap matter, since a fading
// overlay still takes taps.
class PauseTest : public InGameScene {
protected:
    void SetUp() override {
        InGameScene::SetUp();
        // Continue enters level 1 as the last one before a closed level. The second room is what a
        // skip must lead to, which RoomId reports as 2.
        UseRooms({TestRoom("hint_room.json"), TestRoom("bare_room.json"), TestRoom("hint_room.json")});
        EnterFirstRoom();
        ASSERT_EQ(RoomId(), 1);
    }
    // This needs the object and all its parents to be active, so a button inside a closed dialog
    // counts as not active.
    bool Active(const std::string& path) { return Gui(path).activeInHierarchy(); }
    std::string Text(const std::string& path) { return Gui(path).GetComponent<engine::Text>()->text(); }
    // Texts are compared through their keys, so the checks hold in whichever language the scene
    // starts.
    std::string Translated(const char* key) { return Game::Managers::LanguageManager::Instance()->GetValue(key); }
};

TEST_F(PauseTest, ThePauseButtonOpensTheDialogAndContinueClosesIt) {
    OpenPause();
    EXPECT_EQ(OpenDialog(), Named(Type::Pause));
    EXPECT_TRUE(Active("Dialogs/PauseDialog/RestartButton"));
    EXPECT_TRUE(Active("Dialogs/PauseDialog/SkipButton"));
    EXPECT_TRUE(Active("Dialogs/PauseDialog/SkipButton/Button/VideoBadge")) << "a video is ready";
    Tap("Dialogs/PauseDialog/ContinueButton");
    EXPECT_EQ(OpenDialog(), "none");
    Seconds(0.5f);
    EXPECT_FALSE(Active("Dialogs/PauseDialog"));
    EXPECT_EQ(RoomId(), 1);

    // Readiness changes while the dialog is closed, so the badge has to be worked out anew when it
    // opens.
    rewarded->ready = false;
    OpenPause();
    EXPECT_FALSE(Active("Dialogs/PauseDialog/SkipButton/Button/VideoBadge")) << "the badge follows the video";
}

// Loading is checked straight after the tap, with no frames run on purpose in between, to show
// that nothing is asked first.
TEST_F(PauseTest, SkipWithoutAVideoLoadsTheNextLevelAtOnce) {
    rewarded->ready = false;
    OpenPause();
    Tap("Dialogs/PauseDialog/SkipButton/Button");
    EXPECT_TRUE(game().loading()) << "no offer, no video: the skip starts at once";
    FinishLoading();
    EXPECT_EQ(RoomId(), 2);
    EXPECT_EQ(OpenDialog(), "none");
    EXPECT_FALSE(rewarded->showing());
}

// The offer is refused once and then accepted in the same level. Cancel must leave no load behind,
// or the second round would not start from level 1 and end at level 2.
TEST_F(PauseTest, SkipWithAVideoOffersItAndWatchSkipsWithTheVideo) {
    OpenPause();
    Tap("Dialogs/PauseDialog/SkipButton/Button");
    EXPECT_FALSE(game().loading());
    EXPECT_EQ(OpenDialog(), Named(Type::Rewarded));
    Seconds(0.5f);
    EXPECT_TRUE(Active("Dialogs/RewardedDialog/Buttons/WatchButton"));
    EXPECT_FALSE(Active("Dialogs/RewardedDialog/WifiIcon"));
    EXPECT_EQ(Text("Dialogs/RewardedDialog/Description"), Translated("DialogRewardedDescription"));

    Tap("Dialogs/RewardedDialog/Buttons/CancelButton");
    EXPECT_EQ(OpenDialog(), "none");
    EXPECT_FALSE(game().loading());
    Seconds(0.6f);  // the overlay fades out (it takes taps until it is gone)

    OpenPause();
    Tap("Dialogs/PauseDialog/SkipButton/Button");
    Seconds(0.5f);
    Tap("Dialogs/RewardedDialog/Buttons/WatchButton");
    EXPECT_TRUE(game().loading());
    bool videoPlayed = false;
    // The video shows for just half a second at a moment set by the gates, so every frame is
    // sampled until it is seen. A single check after a fixed wait could miss it. The loop gives up
    // after 180 frames.
    for (int frame = 0; frame < 180 && !videoPlayed; ++frame) {
        Frames(1);
        videoPlayed = rewarded->showing();
    }
    EXPECT_TRUE(videoPlayed) << "the video plays once the gates have closed";
    FinishLoading();
    EXPECT_EQ(RoomId(), 2);
}

// The offer stays open throughout, so the changes must come from its own polling. Each wait of
// 2.05 s is just longer than the two seconds allowed for noticing a change. Button, icon and
// description have to switch together in both directions.
TEST_F(PauseTest, TheOfferFollowsTheVideoWithinTwoSeconds) {
    OpenPause();
    Tap("Dialogs/PauseDialog/SkipButton/Button");
    Seconds(0.5f);
    ASSERT_TRUE(Active("Dialogs/RewardedDialog/Buttons/WatchButton"));

    rewarded->ready = false;  // the connection goes
    Seconds(2.05f);
    EXPECT_FALSE(Active("Dialogs/RewardedDialog/Buttons/WatchButton"));
    EXPECT_TRUE(Active("Dialogs/RewardedDialog/WifiIcon"));
    EXPECT_EQ(Text("Dialogs/RewardedDialog/Description"), Translated("DialogNoInternetConnection"));

    rewarded->ready = true;  // and comes back
    Seconds(2.05f);
    EXPECT_TRUE(Active("Dialogs/RewardedDialog/Buttons/WatchButton"));
    EXPECT_FALSE(Active("Dialogs/RewardedDialog/WifiIcon"));
    EXPECT_EQ(Text("Dialogs/RewardedDialog/Description"), Translated("DialogRewardedDescription"));
}

// The video is lost while the offer is closed. One frame after reopening the button must be gone,
// without the two-second wait that an already open offer may take.
TEST_F(PauseTest, TheOfferIsCurrentTheMomentItOpensAgain) {
    OpenPause();
    Tap("Dialogs/PauseDialog/SkipButton/Button");
    Seconds(0.5f);
    Tap("Dialogs/RewardedDialog/Buttons/CancelButton");
    Seconds(0.5f);
    rewarded->ready = false;
    ui().ShowDialog(Type::Rewarded);
    Frames(1);
    EXPECT_FALSE(Gui("Dialogs/RewardedDialog/Buttons/WatchButton").activeSelf()) << "polled at its first frame";
}

// The dialog closes at the tap, but the level goes later, so the screen and the level controller
// are read after three seconds.
TEST_F(PauseTest, MenuLeavesTheLevel) {
    OpenPause();
    Tap("Dialogs/PauseDialog/MenuButton/Button");
    EXPECT_EQ(OpenDialog(), "none");
    Seconds(3.0f);
    EXPECT_EQ(ui().GetCurrentScreen()->type, scene_test::UIScreen::Type::Menu);
    EXPECT_EQ(game().GetCurrentLevelController(), nullptr);
}

// No search is started: switching the screen by hand is enough, since the dialog decides by the
// current screen. Going back to the game screen checks that the buttons are also restored and not
// just hidden once.
TEST_F(PauseTest, OnTheHiddenObjectScreenRestartAndSkipAreHidden) {
    ui().SwitchScreen(scene_test::UIScreen::Type::Hog);
    ui().ShowDialog(Type::Pause);
    Seconds(0.5f);
    EXPECT_FALSE(Active("Dialogs/PauseDialog/RestartButton"));
    EXPECT_FALSE(Active("Dialogs/PauseDialog/SkipButton"));
    EXPECT_TRUE(Active("Dialogs/PauseDialog/MenuButton"));
    ui().HideDialog({}, false);
    Seconds(0.5f);

    ui().SwitchScreen(scene_test::UIScreen::Type::Game);
    ui().ShowDialog(Type::Pause);
    Seconds(0.5f);
    EXPECT_TRUE(Active("Dialogs/PauseDialog/RestartButton")) << "set again each time it opens";
    EXPECT_TRUE(Active("Dialogs/PauseDialog/SkipButton"));
}

TEST_F(PauseTest, TheSoundSwitchMutesAndUnmutesAndShowsTheState) {
    OpenPause();
    const std::string mark = "Dialogs/PauseDialog/SoundsRow/SoundsSwitch/CheckMark";
    EXPECT_TRUE(Gui(mark).activeSelf());
    Tap("Dialogs/PauseDialog/SoundsRow/SoundsSwitch");
    EXPECT_EQ(AudioManager::Instance()->GetSoundState(), AudioManager::State::Muted);
    EXPECT_FALSE(Gui(mark).activeSelf());
    // The saved number is 1 while muted and 0 while playing. It is read right after the tap, so
    // the toggle has to reach the disk at once.
    EXPECT_EQ(OnDisk("Game.SoundsEnabled"), 1);
    Tap("Dialogs/PauseDialog/SoundsRow/SoundsSwitch");
    EXPECT_EQ(AudioManager::Instance()->GetSoundState(), AudioManager::State::Playing);
    EXPECT_TRUE(Gui(mark).activeSelf());
    EXPECT_EQ(OnDisk("Game.SoundsEnabled"), 0);

    // Muted elsewhere while the dialog was closed: the mark is right when it opens again.
    Tap("Dialogs/PauseDialog/ContinueButton");
    Seconds(0.5f);
    // The sound is changed past the switch, so the mark can be right only if the dialog reads the
    // sound state when it opens.
    AudioManager::Instance()->ToggleSounds();
    OpenPause();
    EXPECT_FALSE(Gui(mark).activeSelf());
}

}  // namespace
