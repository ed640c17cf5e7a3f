// The pool of sound controllers: which one a request takes, growing when all are busy, going back
// when a sound ends, and releasing room sounds when the room closes.
#include <gtest/gtest.h>

#include "audio_manager_fixture.hpp"
#include "engine/prefs/preferences.hpp"

namespace audio_manager_test {
namespace {

class SoundPoolTest : public AudioManagerTest {};

TEST_F(SoundPoolTest, SourcesAreChildObjectsThatNeverPlayOnTheirOwn) {
    AudioManager& manager = MakeManager(3);
    ASSERT_EQ(manager.soundControllers().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        engine::AudioSource* source = manager.soundControllers()[i]->source();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->gameObject().name(), "SoundSource00" + std::to_string(i));
        EXPECT_EQ(source->transform().parent(), &manager.transform());
        EXPECT_FALSE(source->playOnAwake);
        EXPECT_EQ(manager.soundControllers()[i]->GetState(), Controller::State::Idle);
    }
}

TEST_F(SoundPoolTest, TheLastIdleControllerIsTakenAndANewOneIsMadeOnlyWhenAllAreBusy) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "sounds muted" : "sounds on");
        world.GetSystem<engine::Preferences>().SetInt("Game.SoundsEnabled", muted ? 1 : 0);
        AudioManager& manager = MakeManager(3);
        Frames(1);  // the themes take the last two idle controllers
        const auto& pool = manager.soundControllers();
        EXPECT_EQ(manager.mainThemeController(), pool[2].get());
        EXPECT_EQ(manager.gameThemeController(), pool[1].get());

        Controller* third = manager.PlaySound("Loop", true, 1.0f);
        EXPECT_EQ(third, pool[0].get());
        Controller* fourth = manager.PlaySound("Click");
        ASSERT_EQ(pool.size(), 4u);
        EXPECT_EQ(fourth, pool[3].get());
        EXPECT_EQ(fourth->source()->gameObject().name(), "SoundSource003");
        EXPECT_EQ(fourth->source()->mute(), muted);
        EXPECT_EQ(third->source()->mute(), muted);

        // A freed controller is reused before the pool grows again; the pool never shrinks.
        third->Stop();
        Frames(1);
        EXPECT_EQ(third->GetState(), Controller::State::Idle);
        EXPECT_EQ(manager.PlaySound("Loop", true, 1.0f), third);
        EXPECT_EQ(pool.size(), 4u);

        world.Destroy(&manager.gameObject());
        Frames(1);
    }
}

TEST_F(SoundPoolTest, AOneShotSoundGoesBackInTheFirstFrameAfterItEnded) {
    AudioManager& manager = MakeManager(3);
    Frames(1);
    Controller* controller = manager.PlaySound("Click", 0.3f, 2.0f);  // 0.1 s at double speed
    ASSERT_NE(controller, nullptr);
    engine::AudioSource& source = SourceOf(controller);
    int frames = 0;
    while (source.isPlaying() && frames < 60) {
        EXPECT_EQ(controller->GetState(), Controller::State::Busy);
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 5);  // 0.05 s of sound
    // The same frame that saw the end gave the controller back, reset for its next user.
    EXPECT_EQ(controller->GetState(), Controller::State::Idle);
    EXPECT_TRUE(controller->GetName().empty());
    EXPECT_EQ(source.clip(), nullptr);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    EXPECT_FLOAT_EQ(source.pitch(), 1.0f);
    EXPECT_FALSE(source.loop());

    Controller* next = manager.PerformSoundController("Loop");
    EXPECT_EQ(next, controller);
    EXPECT_EQ(manager.soundControllers().size(), 3u);
}

TEST_F(SoundPoolTest, APausedSoundKeepsItsControllerAndAStoppedOneGivesItBack) {
    AudioManager& manager = MakeManager(3);
    Frames(1);
    Controller* controller = manager.PlaySound("Loop");
    Frames(3);
    controller->Pause();
    Frames(60);  // longer than the clip
    EXPECT_EQ(controller->GetState(), Controller::State::Busy);
    EXPECT_EQ(controller->GetName(), "Loop");
    controller->UnPause();
    Frames(1);
    EXPECT_TRUE(SourceOf(controller).isPlaying());
    controller->Stop();
    Frames(1);
    EXPECT_EQ(controller->GetState(), Controller::State::Idle);
}

TEST_F(SoundPoolTest, ClosingARoomReleasesItsNonGlobalSoundsButTheMusicPlaysOn) {
    // Themes are meant to be global; even when a list forgets to say so they are never released.
    for (bool themesGlobal : {true, false}) {
        SCOPED_TRACE(themesGlobal ? "global themes" : "themes not marked global");
        AudioManager& manager = MakeManager(3, DefaultSounds(themesGlobal));
        Frames(1);
        auto ambience = Clip(0.5, 700);
        auto chime = Clip(0.5, 750);
        FakeRoom& room = MakeRoom({{"Ambience", ambience, false}, {"Chime", chime, true}});
        manager.SetCurrentRoom(&room);

        Controller* roomLoop = manager.PlaySound("Ambience", true, 1.0f);
        Controller* globalLoop = manager.PlaySound("Chime", true, 1.0f);
        Controller* managerLoop = manager.PlaySound("Loop", true, 1.0f);
        Frames(45);  // the loops go round
        for (Controller* c : {roomLoop, globalLoop, managerLoop}) EXPECT_TRUE(SourceOf(c).isPlaying());

        manager.UnlinkUnusedSounds();
        world.Destroy(&room.gameObject());
        Frames(1);
        for (Controller* released : {roomLoop, managerLoop}) {
            EXPECT_EQ(released->GetState(), Controller::State::Idle);
            EXPECT_FALSE(SourceOf(released).isPlaying());
        }
        // A global sound of the room outlives the room (its record was copied, not borrowed).
        EXPECT_EQ(globalLoop->GetState(), Controller::State::Busy);
        EXPECT_EQ(globalLoop->GetName(), "Chime");
        EXPECT_TRUE(SourceOf(globalLoop).isPlaying());
        for (Controller* theme : {manager.mainThemeController(), manager.gameThemeController()}) {
            EXPECT_EQ(theme->GetState(), Controller::State::Busy);
            EXPECT_TRUE(SourceOf(theme).isPlaying());
        }
        EXPECT_EQ(manager.currentRoom(), nullptr);

        world.Destroy(&manager.gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace audio_manager_test
