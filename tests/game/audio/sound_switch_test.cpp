// The global sound switch: applied to every source at start, toggled, saved and flushed at once.
#include <gtest/gtest.h>

#include <optional>

#include "audio_manager_fixture.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/preferences.hpp"

namespace audio_manager_test {
namespace {

using State = AudioManager::State;

// Checks the saved switch that silences all sounds. The manager reads an integer from the
// preferences and sets the mute flag of its sources to match: nothing stored or 0 means playing, a
// stored 1 means muted. ToggleSounds flips the state, applies it to the pool, writes the new
// integer and flushes it. A value a test wants applied at start is therefore stored before the
// manager is made.
class SoundSwitchTest : public AudioManagerTest {
protected:
    engine::Preferences& prefs() { return world.GetSystem<engine::Preferences>(); }

    static void ExpectAllMuted(AudioManager& manager, bool muted) {
        for (auto& controller : manager.soundControllers()) {
            SCOPED_TRACE(controller->source()->gameObject().name());
            EXPECT_EQ(controller->source()->mute(), muted);
        }
    }
};

TEST_F(SoundSwitchTest, TheSavedSwitchIsAppliedToEverySourceBeforeTheFirstFrame) {
    struct Case {
        std::optional<int> stored;
        bool muted;
    };
    // The empty case has to come first: the preferences live in the world and outlast each
    // manager, so after a numbered case it would read that case's value.
    for (const Case& c : {Case{std::nullopt, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.stored ? "stored " + std::to_string(*c.stored) : "nothing stored");
        if (c.stored) prefs().SetInt("Game.SoundsEnabled", *c.stored);
        AudioManager& manager = MakeManager(4);
        Frames(1);
        EXPECT_EQ(manager.GetSoundState(), c.muted ? State::Muted : State::Playing);
        ExpectAllMuted(manager, c.muted);
        world.Destroy(&manager.gameObject());
        Frames(1);
    }
}

TEST_F(SoundSwitchTest, ToggleSoundsFlipsSavesAndFlushesEveryTime) {
    audio_test::TempFolder folder;
    prefs().Open(folder / "");
    AudioManager& manager = MakeManager(3);
    Frames(1);
    Controller* loopSound = manager.PlaySound("Loop", true, 1.0f);

    struct Step {
        State state;
        int stored;
    };
    for (const Step& step : {Step{State::Muted, 1}, Step{State::Playing, 0}}) {
        SCOPED_TRACE(step.stored);
        manager.ToggleSounds();
        EXPECT_EQ(manager.GetSoundState(), step.state);
        ExpectAllMuted(manager, step.state == State::Muted);
        // The default of -1 is neither of the stored values, so a missing key cannot pass for 0.
        EXPECT_EQ(prefs().GetInt("Game.SoundsEnabled", -1), step.stored);
        EXPECT_FALSE(prefs().store().dirty());  // flushed, not left pending
        // A second store opened on the same folder sees what has reached the disk, not what the
        // first one holds in memory.
        engine::PreferenceStore onDisk;
        ASSERT_EQ(onDisk.Open(folder / ""), engine::PreferenceStore::OpenResult::Loaded);
        EXPECT_EQ(onDisk.GetInt("Game.SoundsEnabled", -1), step.stored);

        // Muting silences but neither stops nor releases anything.
        Frames(40);
        EXPECT_TRUE(SourceOf(loopSound).isPlaying());
        EXPECT_EQ(loopSound->GetState(), Controller::State::Busy);
        EXPECT_TRUE(SourceOf(manager.mainThemeController()).isPlaying());
    }
}

TEST_F(SoundSwitchTest, AnOddStoredValueCountsAsMutedAndTogglesToPlaying) {
    prefs().SetInt("Game.SoundsEnabled", 7);
    AudioManager& manager = MakeManager(2);
    Frames(1);
    ExpectAllMuted(manager, true);
    // The toggle follows the muted state and not the number, so 7 leads to playing just as 1 does.
    manager.ToggleSounds();
    EXPECT_EQ(manager.GetSoundState(), State::Playing);
    ExpectAllMuted(manager, false);
}

}  // namespace
}  // namespace audio_manager_test
