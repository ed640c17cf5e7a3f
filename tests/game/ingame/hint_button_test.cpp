// The game screen's hint button on the booted scene, played through the button and the video's own
// close button: a hint is bought with a watched video, kept for ever, and shown again for free.
#include <gtest/gtest.h>

#include "engine/reflect/registration.hpp"
#include "ingame_scene_fixture.hpp"

namespace ingame_test {
// These tests tap the game screen's hint button and follow what happens through three readings:
// whether the video is showing, how often each hint's presentation was shown, and the number saved
// on disk under the hint's ID. A tap either starts the rewarded video, shows a bought hint again,
// or opens NoAds or NoHints. The purchase takes effect when the video ends, so a test must let
// WatchVideoToTheEnd run before it reads the counts. Hint pointers belong to the loaded room and
// are collected again after a reload.
ROOMLOCK_REGISTER_COMPONENT(InGameTestHint);
ROOMLOCK_REGISTER_COMPONENT(InGameTestTap);
}  // namespace ingame_test

namespace {

using namespace ingame_test;
using Type = scene_test::UIDialog::Type;

// The same string is the hint adapter's ID and its key in the save: the room object's name, then
// the hint's place in the room as three digits from 000.
constexpr const char* FIRST_HINT = "Hint.HintRoom(Clone).000";
constexpr const char* SECOND_HINT = "Hint.HintRoom(Clone).001";

class HintButtonTest : public InGameScene {
protected:
    void SetUp() override {
        InGameScene::SetUp();
        // Level 1 is opened and level 2 stays closed, so Continue enters level 1. Both use the
        // same file because the second is there just to be the closed one.
        UseRooms({TestRoom("hint_room.json"), TestRoom("hint_room.json")});
        EnterFirstRoom();
        hints = Hints();
        ASSERT_EQ(hints.size(), 2u);
        ASSERT_EQ(hints[0]->ID, FIRST_HINT);
    }
    std::vector<Game::Hints::HintAdapter*> hints;
};

// The first hint's count runs 0, 1, 2, 3: one show from the video and two from free taps. It must
// still be 3 after the second hint's video, which shows that the reward went to the other hint.
TEST_F(HintButtonTest, AWatchedVideoBuysTheHintAndTheSecondTapShowsItWithoutOne) {
    TapHintButton();
    EXPECT_TRUE(rewarded->showing()) << "the first tap plays a video";
    EXPECT_EQ(Shown(hints[0]), 0) << "nothing before the reward";
    EXPECT_EQ(OnDisk(FIRST_HINT), -1);

    WatchVideoToTheEnd();
    EXPECT_FALSE(rewarded->showing());
    EXPECT_EQ(Shown(hints[0]), 1);
    EXPECT_EQ(OnDisk(FIRST_HINT), 1) << "bought and flushed";
    EXPECT_EQ(OnDisk(SECOND_HINT), -1);
    EXPECT_EQ(OpenDialog(), "none");

    TapHintButton();
    EXPECT_FALSE(rewarded->showing()) << "a bought hint needs no video";
    EXPECT_EQ(Shown(hints[0]), 2);
    TapHintButton();
    EXPECT_EQ(Shown(hints[0]), 3) << "as often as asked";

    // The step done, the next tap is about the next hint: a video again.
    hints[0]->Solve();
    TapHintButton();
    EXPECT_TRUE(rewarded->showing());
    WatchVideoToTheEnd();
    EXPECT_EQ(Shown(hints[1]), 1);
    EXPECT_EQ(Shown(hints[0]), 3);
    EXPECT_EQ(OnDisk(SECOND_HINT), 1);
}

// With no video to play, the tap must leave the save untouched, so the key still reads -1 after
// NoAds is closed.
TEST_F(HintButtonTest, WithoutAReadyVideoNoAdsOpensAndNothingIsBought) {
    rewarded->ready = false;
    TapHintButton();
    EXPECT_FALSE(rewarded->showing());
    EXPECT_EQ(OpenDialog(), Named(Type::NoAds));
    Seconds(0.5f);
    Tap("Dialogs/NoAdsDialog/CloseButton2");
    EXPECT_EQ(OpenDialog(), "none");
    Seconds(0.5f);
    EXPECT_EQ(Shown(hints[0]), 0);
    EXPECT_EQ(OnDisk(FIRST_HINT), -1);
}

// The video lasts 0.5 s and is closed at 0.25 s. The following wait of 1 s outlasts a whole video,
// so a reward still pending from the closed one would show up in the counts.
TEST_F(HintButtonTest, AVideoClosedEarlyGrantsNothingAndShowsNothing) {
    TapHintButton();
    ASSERT_TRUE(rewarded->showing());
    Seconds(VIDEO_SECONDS / 2);
    CloseVideoEarly();
    EXPECT_FALSE(rewarded->showing());
    Seconds(VIDEO_SECONDS + 0.5f);
    EXPECT_EQ(Shown(hints[0]), 0);
    EXPECT_EQ(OnDisk(FIRST_HINT), -1);
    EXPECT_EQ(OpenDialog(), "none");

    // The next tap asks again, and its video alone counts.
    TapHintButton();
    EXPECT_TRUE(rewarded->showing());
    WatchVideoToTheEnd();
    EXPECT_EQ(Shown(hints[0]), 1);
}

// A video is ready here, so NoHints opening instead of it shows that unsolved steps are looked for
// before an advertisement is played.
TEST_F(HintButtonTest, WithEveryStepDoneNoHintsOpens) {
    for (auto* hint : hints) hint->Solve();
    TapHintButton();
    EXPECT_FALSE(rewarded->showing());
    EXPECT_EQ(OpenDialog(), Named(Type::NoHints));
}

// The restart destroys the show count but not the purchase, which has to come from the save. The
// count therefore starts again at 0 and one tap raises it to 1 without a video.
TEST_F(HintButtonTest, ABoughtHintIsFreeAfterTheRoomIsLoadedAgain) {
    TapHintButton();
    WatchVideoToTheEnd();
    ASSERT_EQ(OnDisk(FIRST_HINT), 1);

    OpenPause();
    Tap("Dialogs/PauseDialog/RestartButton/Button");
    FinishLoading();
    // The old pointers refer to the room that was replaced, so they must be read again before use.
    hints = Hints();
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(Shown(hints[0]), 0) << "a new copy of the room";
    EXPECT_EQ(OpenDialog(), "none") << "the restart closed the pause dialog";

    TapHintButton();
    EXPECT_FALSE(rewarded->showing());
    EXPECT_EQ(Shown(hints[0]), 1);
}

TEST_F(HintButtonTest, TheHintDialogsWatchButtonBuysTheCurrentHint) {
    ui().ShowDialog(Type::Hint);
    Seconds(0.5f);
    Tap("Dialogs/HintDialog/Buttons/WatchButton");
    EXPECT_EQ(OpenDialog(), "none");
    EXPECT_TRUE(rewarded->showing());
    WatchVideoToTheEnd();
    EXPECT_EQ(Shown(hints[0]), 1);
    EXPECT_EQ(OnDisk(FIRST_HINT), 1);

    // Without a video the advertising front end answers with NoAds.
    Seconds(0.5f);
    rewarded->ready = false;
    // Solving the bought hint makes the second one current, and that one has not been paid for.
    hints[0]->Solve();
    ui().ShowDialog(Type::Hint);
    Seconds(2.5f);
    EXPECT_FALSE(Gui("Dialogs/HintDialog/Buttons/WatchButton").activeSelf()) << "no watch button without a video";
    rewarded->ready = true;
    // A little over two seconds lets the open dialog poll again and bring the button back.
    Seconds(2.1f);
    ASSERT_TRUE(Gui("Dialogs/HintDialog/Buttons/WatchButton").activeSelf());
    rewarded->ready = false;  // gone between the last poll and the tap
    Tap("Dialogs/HintDialog/Buttons/WatchButton");
    EXPECT_EQ(OpenDialog(), Named(Type::NoAds));
    EXPECT_EQ(Shown(hints[1]), 0);
}

class HintButtonElsewhereTest : public InGameScene {};

TEST_F(HintButtonElsewhereTest, WithoutAHintRegistryNoHintsOpens) {
    struct Case {
        const char* what;
        const char* room;  // null: no room loaded at all
    };
    // The case without a room must come first, because the second case loads a room and nothing
    // unloads it afterwards.
    for (const Case& c : {Case{"no room", nullptr}, Case{"a room without hints", "bare_room.json"}}) {
        SCOPED_TRACE(c.what);
        if (c.room) {
            UseRooms({TestRoom(c.room), TestRoom(c.room)});
            EnterFirstRoom();
        } else {
            // No level is entered in this case, so the game screen with the hint button has to be
            // brought up by hand.
            ui().SwitchScreen(scene_test::UIScreen::Type::Game);
            Frames(1);
        }
        TapHintButton();
        EXPECT_FALSE(rewarded->showing());
        EXPECT_EQ(OpenDialog(), Named(Type::NoHints));
        ui().HideDialog({}, true);
        Seconds(0.5f);
    }
}

// The room has one registered hint, yet the reward must not reach it: its count stays 0 and its
// key stays at -1.
TEST_F(HintButtonElsewhereTest, InAHiddenObjectRoomTheVideoIsForTheSearchNotTheRoomsHints) {
    UseRooms({TestRoom("search_room.json"), TestRoom("search_room.json")});
    EnterFirstRoom();
    auto room = Hints();
    ASSERT_EQ(room.size(), 1u);

    TapHintButton();
    EXPECT_TRUE(rewarded->showing());
    WatchVideoToTheEnd();
    EXPECT_EQ(Shown(room[0]), 0) << "the registry is left alone";
    EXPECT_EQ(OnDisk("Hint.SearchRoom(Clone).000"), -1);
    EXPECT_EQ(OpenDialog(), "none");

    // After one watched video an ordinary hint would be free. Here the next tap wants a video
    // again and, with none ready, ends at NoAds.
    rewarded->ready = false;
    TapHintButton();
    EXPECT_EQ(OpenDialog(), Named(Type::NoAds)) << "a search has no free hints";
}

}  // namespace
