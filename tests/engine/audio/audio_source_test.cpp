// Audio sources heard through the loopback device: what comes out, and when isPlaying changes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "tests/engine/audio/audio_test_support.hpp"

using namespace engine;
using audio_test::MeasureHz;
using audio_test::Peak;
using audio_test::SineClip;

namespace {

constexpr int RATE = 44100;

// Rounds to the nearest frame, so a product that lands just under a whole number does not lose
// one. 0.05 s is 2205 frames.
int Frames(double seconds) { return static_cast<int>(std::lround(seconds * RATE)); }

// Exact zero is meant, not merely quiet: one nonzero sample makes this false.
bool Silent(const std::vector<float>& s) { return Peak(s) == 0.0f; }

// Gives each test its own World with a mono loopback device. Playback moves on as a test asks for
// output, so tests step through time by rendering and need no real waiting.
class LoopbackAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a
        // device that was not set up as expected.
        ASSERT_TRUE(audio().Configure({AudioBackend::Loopback, RATE, 1}));
        ASSERT_EQ(audio().backend(), AudioBackend::Loopback);
        ASSERT_EQ(audio().outputChannels(), 1);
    }

    AudioSystem& audio() { return world.GetSystem<AudioSystem>(); }

    // The source is returned without a call to Play. The reference dies with its object, so tests
    // that destroy the object must not use it afterwards.
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, const std::string& name = "speaker") {
        GameObject& go = world.CreateObject(name);
        auto& source = go.AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    // Takes seconds, while the audio system's own Render takes frames. With mono output, each
    // frame is one float in the result.
    std::vector<float> Render(double seconds) { return audio().Render(Frames(seconds)); }

    // OpenAL ramps a change of gain or position across the next block it mixes, however short; after
    // that the output is the clip itself again.
    static constexpr int SETTLE_FRAMES = 64;

    // The next output is the clip's own samples from `fromFrame` on, times `gain` (after the ramp).
    void ExpectClip(const AudioClip& clip, size_t fromFrame, float gain = 1.0f, double seconds = 0.02) {
        // These 64 frames are thrown away but still move playback on, which is why the comparison
        // starts at fromFrame + SETTLE_FRAMES. A call with the default length advances the sound
        // by 64 + 882 = 946 frames; later positions in a test must allow for that. The index does
        // not wrap, so for a looping clip the range must end before the clip does.
        audio().Render(SETTLE_FRAMES);
        auto out = Render(seconds);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], clip.Sample(fromFrame + SETTLE_FRAMES + i) * gain) << "output frame " << i;
    }

    World world;
};

TEST_F(LoopbackAudioTest, PitchAndVolumesShapeWhatIsHeard) {
    struct Case {
        float pitch, volume, listener;
        int clipRate;
        double hz;
        float peak;
    };
    // The expected frequency is 440 times the pitch, and the expected peak is 0.8 times both
    // volumes. In the second row that is 440 * 0.8 = 352 Hz and 0.8 * 0.5 * 1.0 = 0.4.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, RATE, 440, 0.8f},
        {0.8f, 0.5f, 1.0f, RATE, 352, 0.4f},
        {1.5f, 1.0f, 0.5f, RATE, 660, 0.4f},
        {1.0f, 0.25f, 1.0f, 22050, 440, 0.2f},  // resampled to the output rate, still 440 Hz
        {0.5f, 1.0f, 0.5f, 22050, 220, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << " volume " << c.volume << " listener "
                                          << c.listener << " clip rate " << c.clipRate);
        AudioSource& source = MakeSource(SineClip(440, 1.0, 0.8f, c.clipRate));
        source.SetPitch(c.pitch);
        source.SetVolume(c.volume);
        audio().SetListenerVolume(c.listener);
        source.Play();
        Render(0.01);  // past the resampler's start-up
        auto out = Render(0.4);
        EXPECT_NEAR(MeasureHz(out, RATE), c.hz, 1.0);
        EXPECT_NEAR(Peak(out), c.peak, c.peak * 0.02f);
        // time() counts seconds of the clip, not of the output. After 0.41 s of output at pitch
        // 1.5 it stands near 0.615, still inside the 1 s clip.
        EXPECT_NEAR(source.time(), 0.41 * c.pitch, 0.002);
        // Without this, the source would still be sounding in the next round and spoil its
        // frequency and peak.
        world.DestroyImmediate(&source.gameObject());
        EXPECT_TRUE(Silent(Render(0.01)));
    }
}

TEST_F(LoopbackAudioTest, PitchOneVolumeOneIsSampleExact) {
    auto clip = SineClip(440, 0.2, 0.8f);
    AudioSource& source = MakeSource(clip);
    source.Play();
    auto out = Render(0.1);
    // Compared from the very first frame, without settling: a fresh Play must not fade in.
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], clip->Sample(i)) << i;
    source.SetVolume(0.5f);
    // The volume changed while playing, so the ramp has to be skipped here. Halving a float is
    // exact, which lets ExpectClip compare for equality. Playback stands at frame 4410.
    ExpectClip(*clip, static_cast<size_t>(Frames(0.1)), 0.5f, 0.05);
}

TEST(LoopbackStereoTest, OutputCarriesClipsWithoutPanning) {
    World world;
    AudioSystem& audio = world.GetSystem<AudioSystem>();
    ASSERT_TRUE(audio.Configure({AudioBackend::Loopback, RATE, 2}));
    ASSERT_EQ(audio.outputChannels(), 2);
    auto mono = SineClip(440, 0.2, 0.5f);
    auto leftOnly = SineClip(300, 0.2, 0.5f, RATE, true);
    auto& a = world.CreateObject("mono").AddComponent<AudioSource>();
    a.SetClip(mono);
    a.Play();
    // 1000 frames of stereo are 2000 interleaved floats, which Channel splits into left and right.
    auto out = audio.Render(1000);
    auto left = audio_test::Channel(out, 2, 0), right = audio_test::Channel(out, 2, 1);
    for (size_t i = 0; i < left.size(); ++i) {
        // A mono clip reaches both outputs at full level, not shared between them.
        ASSERT_EQ(left[i], mono->Sample(i)) << i;
        ASSERT_EQ(right[i], mono->Sample(i)) << i;
    }
    // Stopped first so that the second clip is heard alone; otherwise the two would mix and the
    // exact comparison would fail.
    a.Stop();
    auto& b = world.CreateObject("stereo").AddComponent<AudioSource>();
    b.SetClip(leftOnly);
    b.Play();
    out = audio.Render(1000);
    left = audio_test::Channel(out, 2, 0);
    right = audio_test::Channel(out, 2, 1);
    for (size_t i = 0; i < left.size(); ++i) ASSERT_EQ(left[i], leftOnly->Sample(i, 0)) << i;
    EXPECT_EQ(Peak(right), 0.0f);
}

TEST_F(LoopbackAudioTest, MonoOutputAveragesAStereoClip) {
    auto leftOnly = SineClip(300, 0.2, 0.5f, RATE, true);
    AudioSource& source = MakeSource(leftOnly);
    source.Play();
    auto out = Render(0.05);
    // The right channel is silent, so the average of the two peaks is (0.5 + 0) / 2 = 0.25.
    EXPECT_NEAR(Peak(out), 0.25f, 0.001f);
}

TEST_F(LoopbackAudioTest, NonLoopingClipEndsAfterItsLengthOverPitch) {
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(::testing::Message() << "pitch " << pitch);
        AudioSource& source = MakeSource(SineClip(440, 0.2));
        source.SetPitch(pitch);
        source.Play();
        // At pitch 2 the 0.2 s clip lasts 0.1 s. Rendering 95% of that must leave it playing, and
        // the next 10% crosses the end halfway through.
        const double end = 0.2 / pitch;
        Render(end * 0.95);
        EXPECT_TRUE(source.isPlaying());
        auto tail = Render(end * 0.1);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.time(), 0.0f);
        // The end falls at 5% of the play time into the tail. Sound is required in the first 4%
        // and silence from 6% on; the gap leaves room for the exact frame where the resampler
        // stops.
        EXPECT_FALSE(Silent(std::vector<float>(tail.begin(), tail.begin() + Frames(end * 0.04))));
        EXPECT_TRUE(Silent(std::vector<float>(tail.begin() + Frames(end * 0.06), tail.end())));
        world.DestroyImmediate(&source.gameObject());
    }
}

TEST_F(LoopbackAudioTest, LoopKeepsPlayingPastTheEnd) {
    auto clip = SineClip(440, 0.1);
    AudioSource& source = MakeSource(clip);
    source.SetLoop(true);
    source.Play();
    Render(0.33);
    EXPECT_TRUE(source.isPlaying());
    // 0.33 s is three full rounds of the 0.1 s clip plus 0.03 s; time() gives the place within the
    // current round.
    EXPECT_NEAR(source.time(), 0.03, 1e-4);
    // Still the clip's own samples, three times round.
    ExpectClip(*clip, static_cast<size_t>(Frames(0.03)), 1.0f, 0.05);

    // Looping switched off while playing: it ends at the end of the current round.
    source.SetLoop(false);
    // ExpectClip left playback at frame 1323 + 64 + 2205 = 3592 of 4410. This render takes 441
    // frames and stops short of the end; the next takes 882 and passes it.
    Render(0.01);
    EXPECT_TRUE(source.isPlaying());
    Render(0.02);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(LoopbackAudioTest, StopSilencesAndPlayStartsOver) {
    auto clip = SineClip(440, 1.0);
    AudioSource& source = MakeSource(clip);
    source.Play();
    Render(0.05);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(Silent(Render(0.05)));
    source.Play();
    // Starting at frame 0 shows that Stop forgot the old place, 0.05 s in.
    ExpectClip(*clip, 0);

    // Play() on a playing source starts it over too.
    source.Play();
    ExpectClip(*clip, 0);
}

TEST_F(LoopbackAudioTest, MuteIsSilentButTheSoundGoesOn) {
    auto clip = SineClip(440, 0.3);
    AudioSource& source = MakeSource(clip);
    source.SetMute(true);
    source.Play();
    // Muting drops the output to zero but does not hold the sound: time() must still advance by
    // the full 0.1 s.
    EXPECT_TRUE(Silent(Render(0.1)));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1, 1e-4);
    source.SetMute(false);
    ExpectClip(*clip, static_cast<size_t>(Frames(0.1)), 1.0f, 0.05);
    source.SetMute(true);
    // Playback stands at frame 4410 + 64 + 2205 = 6679, and 8820 more go past the clip's 13230
    // frames, so it ends while muted.
    Render(0.2);
    EXPECT_FALSE(source.isPlaying()) << "a muted sound still ends";
}

TEST_F(LoopbackAudioTest, PauseHoldsThePlaceAndUnPauseContinues) {
    auto clip = SineClip(440, 1.0);
    AudioSource& source = MakeSource(clip);
    source.Play();
    Render(0.05);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    EXPECT_NEAR(source.time(), 0.05, 1e-4);
    EXPECT_TRUE(Silent(Render(0.1)));
    EXPECT_NEAR(source.time(), 0.05, 1e-4);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // The 0.1 s rendered while paused used up none of the clip, so it goes on from 0.05 s.
    ExpectClip(*clip, static_cast<size_t>(Frames(0.05)));

    source.Pause();
    // Play on a paused source starts from the beginning; UnPause is the call that continues.
    source.Play();
    ExpectClip(*clip, 0, 1.0f, 0.01);

    source.Stop();
    source.UnPause();
    EXPECT_FALSE(source.isPlaying()) << "UnPause does not start a stopped source";
}

TEST_F(LoopbackAudioTest, SetTimeMovesTheSound) {
    auto clip = SineClip(440, 1.0);
    AudioSource& source = MakeSource(clip);
    source.SetTime(0.5f);  // stopped: where the next Play starts
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
    source.Play();
    ExpectClip(*clip, static_cast<size_t>(Frames(0.5)), 1.0f, 0.01);
    source.SetTime(0.25f);
    ExpectClip(*clip, static_cast<size_t>(Frames(0.25)), 1.0f, 0.01);
    source.SetTime(5.0f);  // past the end: clamped to the last frame, so it ends at once
    Render(0.01);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(LoopbackAudioTest, GlobalPauseHoldsEverySoundAndKeepsThemPlaying) {
    auto clip = SineClip(440, 1.0);
    AudioSource& a = MakeSource(clip, "a");
    a.Play();
    Render(0.05);
    audio().SetPaused(true);
    EXPECT_TRUE(Silent(Render(0.1)));
    // Unlike Pause on one source, the global pause leaves isPlaying true while time() stands
    // still.
    EXPECT_TRUE(a.isPlaying());
    EXPECT_NEAR(a.time(), 0.05, 1e-4);

    AudioSource& b = MakeSource(SineClip(300, 1.0), "b");
    b.Play();  // while paused: waits
    EXPECT_TRUE(Silent(Render(0.05)));
    EXPECT_TRUE(b.isPlaying());
    EXPECT_EQ(b.time(), 0.0f);

    // With b still waiting, lifting the pause would mix it into the output, and the exact
    // comparison with a's clip would fail.
    b.Stop();
    audio().SetPaused(false);
    ExpectClip(*clip, static_cast<size_t>(Frames(0.05)));
    EXPECT_FALSE(b.isPlaying());
}

TEST_F(LoopbackAudioTest, DeactivatingPausesAndReactivatingContinues) {
    auto clip = SineClip(440, 1.0);
    for (bool viaObject : {true, false}) {
        SCOPED_TRACE(viaObject ? "object deactivated" : "component disabled");
        AudioSource& source = MakeSource(clip);
        source.Play();
        Render(0.05);
        if (viaObject)
            source.gameObject().SetActive(false);
        else
            source.SetEnabled(false);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_TRUE(Silent(Render(0.05)));
        {
            LogCapture log(LogLevel::Warning);
            // Play on an inactive source logs a warning and does nothing else. It must not move
            // the place back either: the sound later continues from 0.05 s, not from 0.
            source.Play();
            EXPECT_TRUE(log.Contains("disabled or inactive"));
            EXPECT_TRUE(Silent(Render(0.01)));
        }
        if (viaObject)
            source.gameObject().SetActive(true);
        else
            source.SetEnabled(true);
        // Playing again needs no call to Play; becoming active is enough.
        EXPECT_TRUE(source.isPlaying());
        ExpectClip(*clip, static_cast<size_t>(Frames(0.05)));
        world.DestroyImmediate(&source.gameObject());
    }
}

TEST_F(LoopbackAudioTest, PlayOnAwakeStartsWhenTheObjectFirstBecomesActive) {
    auto clip = SineClip(440, 1.0);
    GameObject& parent = world.CreateObject("room");
    // The parent is inactive before the children exist, so the clips and playOnAwake can be set
    // before either source first becomes active.
    parent.SetActive(false);
    auto& on = world.CreateObject("on", &parent.transform()).AddComponent<AudioSource>();
    on.SetClip(clip);
    auto& off = world.CreateObject("off", &parent.transform()).AddComponent<AudioSource>();
    off.SetClip(SineClip(300, 1.0));
    off.playOnAwake = false;
    EXPECT_TRUE(Silent(Render(0.01)));
    parent.SetActive(true);
    EXPECT_TRUE(on.isPlaying());
    EXPECT_FALSE(off.isPlaying());
    // An exact match also shows that the other source adds nothing to the mix.
    ExpectClip(*clip, 0);
}

TEST_F(LoopbackAudioTest, DestroyingTheObjectStopsItsSound) {
    AudioSource& source = MakeSource(SineClip(440, 1.0));
    // Looping rules out the clip's own end as a reason for the silence checked below.
    source.SetLoop(true);
    source.Play();
    EXPECT_FALSE(Silent(Render(0.01)));
    world.Destroy(&source.gameObject());
    // One world step runs between Destroy and the check, whereas objects removed with
    // DestroyImmediate are expected to be silent right away.
    world.Step(1.0f / 60);
    EXPECT_TRUE(Silent(Render(0.05)));
}

TEST_F(LoopbackAudioTest, ChangingTheClipStopsTheSound) {
    AudioSource& source = MakeSource(SineClip(440, 1.0));
    source.Play();
    Render(0.01);
    auto next = SineClip(300, 1.0);
    source.SetClip(next);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Silent(Render(0.02)));
    source.Play();
    // The new clip starts at its own beginning, not at the 0.01 s the old one had reached.
    ExpectClip(*next, 0);
}

TEST_F(LoopbackAudioTest, ManySourcesShareOneClipAndMix) {
    // Four copies in phase add up to a peak of 0.8, which stays below full scale.
    auto clip = SineClip(440, 1.0, 0.2f);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 4; ++i) {
        sources.push_back(&MakeSource(clip, "s" + std::to_string(i)));
        sources.back()->Play();
    }
    auto out = Render(0.02);
    // Adding four floats can round, so a tiny tolerance replaces the exact comparison used for
    // single sources.
    for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], 4 * clip->Sample(i), 1e-6f) << i;
    for (AudioSource* s : sources) world.DestroyImmediate(&s->gameObject());
    EXPECT_TRUE(Silent(Render(0.01)));
    EXPECT_EQ(audio().backend(), AudioBackend::Loopback) << "no device error on the way";
}

}  // namespace
