// Dialogs: replacing the open dialog, hiding at once or animated, the overlay behind them, fading
// dialogs, and the back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "ui_fixture.hpp"

namespace ui_manager_test {
namespace {

using DType = UIDialog::Type;
using Animation = UIDialog::AnimationType;

// Replacing a dialog works on two time scales, and both are checked here. The manager's current
// dialog changes inside the ShowDialog call, while the old object stays active until its slide out
// has finished. The fixture's frames run at 60 per second, so a 0.3 s slide takes 18 of them.
TEST_F(UITest, ShowDialogOverAnOpenOneSlidesTheOldOutAndKeepsTheOverlay) {
    UIDialog& pause = AddDialog(DType::Pause);
    UIDialog& rewarded = AddDialog(DType::Rewarded);
    // Dialogs register on their first frame, so without this step ShowDialog would find neither of
    // them.
    Frames(1);

    int pauseIn = 0;
    manager->ShowDialog(DType::Pause, HoverType::Black, 0.8f, [&] { ++pauseIn; }, 0.3f);
    EXPECT_EQ(manager->GetCurrentDialog(), &pause);
    EXPECT_TRUE(Active(pause));
    EXPECT_TRUE(hover->IsVisible());
    EXPECT_EQ(pauseIn, 0);  // never before the call returns
    // In from above on out-back: past its place on the way, then settled at y 100.
    float lowest = Y(pause);
    // The overshoot exists only in the middle of the slide, so the lowest position is sampled
    // every frame. The final position alone could not tell out-back from a plain ease.
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        lowest = std::min(lowest, Y(pause));
    }
    EXPECT_LT(lowest, UIDialog::SHOWN_Y - 1.0f);
    EXPECT_FLOAT_EQ(Y(pause), UIDialog::SHOWN_Y);
    EXPECT_EQ(pauseIn, 1);
    // 18 + 12 = 30 frames: the overlay's fade runs longer than the 0.3 s slide and has to be
    // waited for separately.
    Frames(12);
    EXPECT_NEAR(HoverAlpha(), 0.8f, 1e-4f);

    manager->ShowDialog(DType::Rewarded);
    EXPECT_EQ(manager->GetCurrentDialog(), &rewarded);  // at once, not when the old one is out
    EXPECT_TRUE(Active(pause));
    EXPECT_TRUE(Active(rewarded));
    Frames(15);
    EXPECT_TRUE(Active(pause));  // half way out, still there
    EXPECT_GT(Y(pause), UIDialog::SHOWN_Y);
    EXPECT_TRUE(hover->IsVisible());
    // 15 + 4 = 19 frames since the replacement. The old dialog has to be parked and the new one
    // settled by now, as both slides run side by side.
    Frames(4);
    EXPECT_FALSE(Active(pause));
    EXPECT_FLOAT_EQ(Y(pause), UIDialog::PARKED_Y);
    EXPECT_FLOAT_EQ(Y(rewarded), UIDialog::SHOWN_Y);
    // The overlay was never hidden between the two.
    EXPECT_TRUE(hover->IsVisible());
    EXPECT_NEAR(HoverAlpha(), 0.8f, 1e-4f);
    // Being replaced does not run the callback given for showing Pause a second time.
    EXPECT_EQ(pauseIn, 1);

    // An unknown type still dims the screen and leaves no dialog current.
    manager->ShowDialog(DType::NoAds);
    // This test adds no NoAds dialog, so the lookup by type finds nothing, and Rewarded must not
    // stay current in its place.
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    EXPECT_TRUE(hover->IsVisible());
}

// The instant flag applies to the dialog only. The overlay keeps its own fade, so it outlives the
// dialog by about half a second.
TEST_F(UITest, HideDialogInstantlyParksAtOnceWhileTheOverlayFadesOverItsOwnTime) {
    UIDialog& pause = AddDialog(DType::Pause);
    Frames(1);
    manager->ShowDialog(DType::Pause);
    Frames(40);
    ASSERT_NEAR(HoverAlpha(), 0.8f, 1e-4f);

    bool called = false;
    // No frame passes between this call and the checks after it, so the callback has to run inside
    // HideDialog.
    manager->HideDialog(
        [&] {
            called = true;
            EXPECT_FALSE(Active(pause));  // deactivated before the callback
        },
        true);
    EXPECT_TRUE(called);
    EXPECT_FALSE(Active(pause));
    EXPECT_FLOAT_EQ(Y(pause), UIDialog::PARKED_Y);
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);

    EXPECT_TRUE(hover->IsVisible());
    Frames(15);
    EXPECT_TRUE(hover->IsVisible());
    EXPECT_GT(HoverAlpha(), 0.0f);
    EXPECT_LT(HoverAlpha(), 0.8f);
    // 15 + 16 = 31 frames, one more than the 30 of the half-second fade, so rounding in the summed
    // frame times cannot leave it unfinished.
    Frames(16);
    EXPECT_FALSE(hover->IsVisible());
    EXPECT_FLOAT_EQ(HoverAlpha(), 0.0f);
}

// The callback runs inside HideDialog, so the new dialog is opened before that call returns. If
// HideDialog cleared the current dialog or started hiding the overlay after the callback, it would
// undo what the callback had just shown.
TEST_F(UITest, AnInstantHideWhoseCallbackOpensTheNextDialogKeepsIt) {
    AddDialog(DType::Pause);
    UIDialog& rewarded = AddDialog(DType::Rewarded);
    Frames(1);
    manager->ShowDialog(DType::Pause);
    Frames(40);
    manager->HideDialog([&] { manager->ShowDialog(DType::Rewarded); }, true);
    EXPECT_EQ(manager->GetCurrentDialog(), &rewarded);
    // Long enough for a leftover fade out of the overlay to finish, so one that was not replaced
    // would fail the checks below.
    Frames(40);
    EXPECT_TRUE(hover->IsVisible());
    EXPECT_NEAR(HoverAlpha(), 0.8f, 1e-4f);
    EXPECT_TRUE(Active(rewarded));
}

TEST_F(UITest, HideDialogWithNoDialogOpenDoesNothing) {
    AddDialog(DType::Pause);
    Frames(1);
    int calls = 0;
    manager->HideDialog([&] { ++calls; }, false);
    manager->HideDialog([&] { ++calls; }, true);
    // Outlasts the slide and the overlay fade, so a callback that was merely late would be counted
    // too.
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(hover->IsVisible());

    // The same once the dialog has been closed: a second close neither calls back nor hides the overlay.
    manager->ShowDialog(DType::Pause);
    Frames(30);
    // This animated close is the one that counts. It clears the current dialog at once, but its
    // callback runs only when the slide ends, during the frames below.
    manager->HideDialog([&] { ++calls; }, false);
    manager->ShowDialog(DType::NoAds);  // dims again without a dialog
    // The overlay is up but no dialog is current, and that decides it: the call must leave the
    // overlay alone and drop its callback. Of the four closes in this test, calls therefore counts
    // one.
    manager->HideDialog([&] { ++calls; }, false);
    Frames(40);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hover->IsVisible());
}

TEST_F(UITest, FadeDialogsFadeTheirCanvasGroupAndAShowInterruptsAHide) {
    UIDialog& message = AddDialog(DType::HogMessage, Animation::Fade);
    Frames(1);
    engine::CanvasGroup& group = *message.canvasGroup();
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);  // parked when it registered

    bool in = false;
    manager->ShowDialog(DType::HogMessage, HoverType::Texture, 1.0f, [&] { in = true; }, 0.3f);
    EXPECT_TRUE(Active(message));
    // 9 of the 18 frames of a 0.3 s fade, so alpha has to lie strictly between its ends.
    Frames(9);
    EXPECT_GT(group.alpha, 0.0f);
    EXPECT_LT(group.alpha, 1.0f);
    EXPECT_FALSE(in);
    Frames(10);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(in);

    // Shown again while it fades out: it must stay up and fade back in.
    manager->HideDialog(nullptr, false);
    // Stops half way through the fade out, while the hide still has its deactivation ahead of it.
    Frames(9);
    manager->ShowDialog(DType::HogMessage, HoverType::Texture, 1.0f);
    // Runs well past the moment the interrupted hide would have ended. Had its completion
    // survived, it would have deactivated the dialog by now.
    Frames(40);
    EXPECT_TRUE(Active(message));
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);

    bool out = false;
    manager->HideDialog([&] { out = true; }, false);
    Frames(19);
    EXPECT_FALSE(Active(message));
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_TRUE(out);

    manager->ShowDialog(DType::HogMessage, HoverType::Texture, 1.0f);
    Frames(20);
    // An instant hide of a fading dialog must also reset alpha, since the next show fades in from
    // there.
    manager->HideDialog(nullptr, true);
    EXPECT_FALSE(Active(message));
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

TEST_F(UITest, AFadeDialogWithoutCanvasGroupIsReportedAndKeepsItsTiming) {
    // The capture has to exist before AddDialog, because the missing CanvasGroup is reported while
    // the dialog is being created.
    engine::LogCapture log(engine::LogLevel::Error);
    UIDialog& help = AddDialog(DType::Help, Animation::Fade, false);
    EXPECT_TRUE(log.Contains("Please add CanvasGroup on your dialog window"));
    Frames(1);

    int shown = 0, hidden = 0;
    manager->ShowDialog(DType::Help, HoverType::Black, 0.8f, [&] { ++shown; }, 0.3f);
    EXPECT_TRUE(Active(help));
    // 17 frames are just short of 0.3 s and 19 just past it. With nothing to fade, the callback
    // and the deactivation still wait for the full duration, so code chained to them keeps its
    // timing.
    Frames(17);
    EXPECT_EQ(shown, 0);
    Frames(2);
    EXPECT_EQ(shown, 1);
    manager->HideDialog([&] { ++hidden; }, false);
    Frames(17);
    EXPECT_TRUE(Active(help));
    Frames(2);
    EXPECT_FALSE(Active(help));
    EXPECT_EQ(hidden, 1);
}

TEST_F(UITest, BackKeyOpensPauseOnTheGameScreenAndClosesTheOpenDialog) {
    AddScreen(UIScreen::Type::Game, "Game");
    UIDialog& pause = AddDialog(DType::Pause);
    Frames(1);

    PressBack();  // no screen yet: nothing
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);

    manager->SwitchScreen(UIScreen::Type::Game);
    PressBack();
    EXPECT_EQ(manager->GetCurrentDialog(), &pause);
    EXPECT_TRUE(hover->IsVisible());
    Frames(30);
    EXPECT_NEAR(HoverAlpha(), 0.8f, 1e-4f);  // the usual dim

    // With a dialog open the same key closes it. The current dialog is cleared in the call, but
    // the object stays active until its animation ends, hence the frames before the next checks.
    PressBack();
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
    Frames(30);
    EXPECT_FALSE(Active(pause));
    EXPECT_FALSE(hover->IsVisible());

    // While BUSY the key is ignored.
    manager->SetState(UIManager::State::BUSY);
    // The Game screen is current and no dialog is open, the same situation in which the key opened
    // Pause above, so only the state can be holding it back.
    PressBack();
    EXPECT_EQ(manager->GetCurrentDialog(), nullptr);
}

TEST_F(UITest, BackKeyDoesNothingOnOtherScreensOrOverTheCompletedDialog) {
    struct Case {
        UIScreen::Type screen;
        bool completedOpen;
    };
    AddScreen(UIScreen::Type::Menu, "Menu");
    AddScreen(UIScreen::Type::Loading, "Loading");
    AddScreen(UIScreen::Type::Hog, "Hog");
    AddScreen(UIScreen::Type::Game, "Game");
    // Pause is registered although no row shows it. Without it, a key press that wrongly asked for
    // Pause would leave no dialog current and pass unnoticed.
    AddDialog(DType::Pause);
    UIDialog& completed = AddDialog(DType::HogCompleted);
    Frames(1);
    for (const Case& c : {Case{UIScreen::Type::Menu, false}, Case{UIScreen::Type::Loading, false},
                          Case{UIScreen::Type::Hog, false}, Case{UIScreen::Type::Hog, true},
                          Case{UIScreen::Type::Game, true}}) {
        SCOPED_TRACE(static_cast<int>(c.screen));
        manager->SwitchScreen(c.screen);
        if (c.completedOpen) manager->ShowDialog(DType::HogCompleted);
        Frames(30);
        PressBack();
        // Gives a wrongly started close time to finish, so that Active and IsVisible would reveal
        // it.
        Frames(30);
        EXPECT_EQ(manager->GetCurrentDialog(), c.completedOpen ? &completed : nullptr);
        EXPECT_EQ(Active(completed), c.completedOpen);
        EXPECT_EQ(hover->IsVisible(), c.completedOpen);
        // Resets for the next row: the dialog goes at once, and the 31 frames let the overlay fade
        // out. In rows without a dialog the call does nothing.
        manager->HideDialog(nullptr, true);
        Frames(31);
    }
}

TEST_F(UITest, TheOverlaySwitchesSpriteAtOnceAndFadesFromWhereItIs) {
    bool shown = false;
    hover->Show(0.8f, HoverType::Black, [&] { shown = true; });
    EXPECT_EQ(hover->image()->sprite(), blackSprite);
    Frames(15);  // half way in
    const float half = HoverAlpha();
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);

    hover->Show(1.0f, HoverType::Texture);
    EXPECT_EQ(hover->image()->sprite(), textureSprite);
    // Checked before any frame runs: the second Show starts from the alpha the first had reached,
    // not from 0.
    EXPECT_FLOAT_EQ(HoverAlpha(), half);  // no jump
    Frames(1);
    EXPECT_GT(HoverAlpha(), half);
    EXPECT_FALSE(shown);  // the first fade was stopped: its callback never runs
    // 1 + 30 = 31 frames since the second Show, which takes the full fade time even though it
    // starts half way.
    Frames(30);
    EXPECT_FLOAT_EQ(HoverAlpha(), 1.0f);
    EXPECT_FALSE(shown);

    bool hidden = false;
    hover->Hide([&] { hidden = true; });
    Frames(31);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(hover->IsVisible());
    bool dropped = false;
    hover->Hide([&] { dropped = true; });  // already hidden: the callback is dropped
    Frames(31);
    EXPECT_FALSE(dropped);
}

}  // namespace
}  // namespace ui_manager_test
