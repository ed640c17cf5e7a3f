// The two music themes: started before the first frame, cross-faded over a second.
#include <gtest/gtest.h>

#include "audio_manager_fixture.hpp"

namespace audio_manager_test {
namespace {

class MusicThemeTest : public AudioManagerTest {
protected:
    float MainVolume(AudioManager& m) { return SourceOf(m.mainThemeController()).volume(); }
    float GameVolume(AudioManager& m) { return SourceOf(m.gameThemeController()).volume(); }
};

TEST_F(MusicThemeTest, ThemesStartLoopingBeforeTheFirstFrameMenuMusicUpGameMusicSilent) {
    AudioManager& manager = MakeManager(3);
    manager.FadeMainThemeIn();  // the menu asks before the themes exist: nothing happens
    manager.FadeMainThemeOut();
    EXPECT_EQ(manager.mainThemeController(), nullptr);
    for (auto& controller : manager.soundControllers()) EXPECT_EQ(controller->GetState(), Controller::State::Idle);

    Frames(1);
    struct Case {
        Controller* controller;
        const char* name;
        std::shared_ptr<engine::AudioClip> clip;
        float volume;
    };
    for (const Case& c : {Case{manager.mainThemeController(), "UIMainTheme", mainTheme, 1.0f},
                          Case{manager.gameThemeController(), "UIGameTheme", gameTheme, 0.0f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.controller, nullptr);
        engine::AudioSource& source = SourceOf(c.controller);
        EXPECT_EQ(c.controller->GetName(), c.name);
        EXPECT_EQ(source.clip(), c.clip);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_TRUE(source.loop());
        EXPECT_FLOAT_EQ(source.volume(), c.volume);
    }
    Frames(60 * 5);  // longer than the clips: they loop and stay bound
    EXPECT_TRUE(SourceOf(manager.mainThemeController()).isPlaying());
    EXPECT_EQ(manager.gameThemeController()->GetState(), Controller::State::Busy);
}

TEST_F(MusicThemeTest, CrossFadesTakeOneSecondOnTheDefaultCurveAndReverseFromWhereTheyAre) {
    AudioManager& manager = MakeManager(3);
    Frames(1);

    manager.FadeMainThemeOut();  // the game screen is shown
    Frames(30);
    // Out-quad at half time is three quarters of the way.
    EXPECT_NEAR(MainVolume(manager), 0.25f, 1e-3f);
    EXPECT_NEAR(GameVolume(manager), 0.75f, 1e-3f);
    Frames(30);
    EXPECT_FLOAT_EQ(MainVolume(manager), 0.0f);
    EXPECT_FLOAT_EQ(GameVolume(manager), 1.0f);
    EXPECT_FALSE(manager.mainThemeController()->fading());

    manager.FadeMainThemeIn();  // back to the menu
    Frames(15);
    manager.FadeMainThemeOut();  // and into a room again before the fade is over
    const float mainAtTurn = MainVolume(manager);
    EXPECT_GT(mainAtTurn, 0.3f);
    EXPECT_LT(mainAtTurn, 0.7f);
    Frames(1);  // no jump to either end: the new fade starts where the old one stopped
    EXPECT_LT(MainVolume(manager), mainAtTurn);
    EXPECT_GT(MainVolume(manager), mainAtTurn - 0.05f);
    Frames(59);
    EXPECT_FLOAT_EQ(MainVolume(manager), 0.0f);
    EXPECT_FLOAT_EQ(GameVolume(manager), 1.0f);
    // Fading is volume only: both themes played throughout.
    EXPECT_TRUE(SourceOf(manager.mainThemeController()).isPlaying());
    EXPECT_TRUE(SourceOf(manager.gameThemeController()).isPlaying());
}

TEST_F(MusicThemeTest, AMissingThemeIsReportedAndTheOtherStillFades) {
    std::vector<AudioRecordData> list = DefaultSounds();
    list.erase(list.begin() + 1);  // no "UIGameTheme"
    engine::LogCapture log(engine::LogLevel::Error);
    AudioManager& manager = MakeManager(3, list);
    Frames(1);
    EXPECT_TRUE(log.Contains("UIGameTheme"));
    EXPECT_EQ(manager.gameThemeController(), nullptr);
    ASSERT_NE(manager.mainThemeController(), nullptr);
    manager.FadeMainThemeOut();
    Frames(60);
    EXPECT_FLOAT_EQ(MainVolume(manager), 0.0f);
}

}  // namespace
}  // namespace audio_manager_test
