// The audio system without a sound card: the null device's clock, backend choice, a backend that breaks,
// and values the game should not pass.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "tests/engine/audio/audio_test_support.hpp"

using namespace engine;
using audio_test::SineClip;

namespace {

// Drives the audio system through a real World, with time moving only through world.Step, so every
// length, pitch and pause turns into a count of 1/60 s frames. Most tests pick the null backend in
// the fixture before any sound starts, because the choice is final once a device is open. The
// failure test instead hands over a device that wraps a null device and shares a flag with the
// test, which sets it to make the device fail. Warnings are caught with LogCapture and counted, so
// a missing or repeated message fails a test as well.
constexpr float FRAME = 1.0f / 60;

class NullAudioTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test goes on to open some other
    // backend.
    void SetUp() override {
        ASSERT_TRUE(audio().Configure({AudioBackend::Null}));
        ASSERT_EQ(audio().backend(), AudioBackend::Null);
    }
    AudioSystem& audio() { return world.GetSystem<AudioSystem>(); }
    // The world owns the source, and the reference holds until its object is destroyed. The name
    // shows up in the source's warnings.
    AudioSource& MakeSource(double seconds, const std::string& name = "speaker") {
        auto& source = world.CreateObject(name).AddComponent<AudioSource>();
        source.SetClip(SineClip(440, seconds, 0.5f, 8000));
        return source;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(FRAME);
    }
    World world;
};

TEST_F(NullAudioTest, SoundsEndWhenTheirLengthOverPitchHasPassed) {
    struct Case {
        double length;
        float pitch;
    };
    // Each pair gives a different real duration: 0.25 s of clip at half pitch lasts 0.5 s, as does
    // 1 s at double pitch.
    for (const Case c : {Case{0.5, 1.0f}, Case{1.0, 2.0f}, Case{0.25, 0.5f}, Case{0.4, 3.0f}}) {
        SCOPED_TRACE(::testing::Message() << "length " << c.length << " pitch " << c.pitch);
        AudioSource& source = MakeSource(c.length);
        source.SetPitch(c.pitch);
        source.Play();
        // Clip seconds over pitch gives real seconds, and 60 frames make one of them: 0.5 s at
        // pitch 1 is 30 frames.
        const double endFrames = c.length / c.pitch * 60;
        // Stops short of the end and then steps past it, here to frames 29 and 31, so rounding in
        // the summed frame times cannot decide the result on the exact frame.
        const int before = static_cast<int>(std::floor(endFrames)) - 1;
        Frames(before);
        EXPECT_TRUE(source.isPlaying());
        // The position counts clip seconds, not real ones, hence the factor of pitch.
        EXPECT_NEAR(source.time(), before * FRAME * c.pitch, 1e-4);
        Frames(2);
        EXPECT_FALSE(source.isPlaying());
        // A sound that ended goes back to position 0 rather than staying at its length.
        EXPECT_EQ(source.time(), 0.0f);
        world.DestroyImmediate(&source.gameObject());
    }
}

TEST_F(NullAudioTest, LoopingWrapsAndPitchZeroHoldsStill) {
    AudioSource& looped = MakeSource(0.3, "looped");
    looped.SetLoop(true);
    looped.SetPitch(1.5f);
    looped.Play();
    AudioSource& held = MakeSource(0.3, "held");
    held.SetPitch(0.0f);
    held.Play();
    Frames(50);  // 1.25 s of clip at pitch 1.5
    EXPECT_TRUE(looped.isPlaying());
    // Four whole passes of 0.3 s make 1.2 s, which leaves 0.05 s of the 1.25 s.
    EXPECT_NEAR(looped.time(), 0.05, 1e-3);
    // At pitch 0 the clip never reaches its end, so the source counts as playing however long it
    // is held.
    EXPECT_TRUE(held.isPlaying());
    EXPECT_EQ(held.time(), 0.0f);
}

// Pins the order within a frame: sound time moves on before components update. After 5 frames
// 0.083 s have passed and the 0.09 s clip still plays; the sixth update already sees 0.1 s and
// reads false. Advancing sound after the updates would give a sixth true.
TEST_F(NullAudioTest, ComponentsSeeTheEndInTheFirstFrameAfterIt) {
    struct Watcher : Component {
        AudioSource* source = nullptr;
        std::vector<bool> seen;
        void Update() override { seen.push_back(source->isPlaying()); }
    };
    AudioSource& source = MakeSource(0.09);
    auto& watcher = world.CreateObject("watcher").AddComponent<Watcher>();
    watcher.source = &source;
    source.Play();
    // If sound followed the scale, 7 frames would be only 0.03 s and the watcher would never see
    // the end.
    world.time().timeScale = 0.25f;  // sound keeps real time
    Frames(7);
    EXPECT_EQ(watcher.seen, (std::vector<bool>{true, true, true, true, true, false, false}));
}

TEST_F(NullAudioTest, GlobalPauseHoldsTimeAndMuteDoesNot) {
    AudioSource& source = MakeSource(0.5);
    // Muted for the whole test, so the times below also show that a silent source keeps running.
    source.SetMute(true);
    source.Play();
    Frames(6);
    audio().SetPaused(true);
    // Far longer than the clip: without the pause it would have ended many times over.
    Frames(100);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1, 1e-4);
    audio().SetPaused(false);
    // 6 + 23 frames are 0.483 s of the 0.5 s clip; the 2 after them make 0.517 s.
    Frames(23);
    EXPECT_TRUE(source.isPlaying());
    Frames(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioBackendTest, TheBackendIsChosenBeforeFirstUse) {
    World world;
    AudioSystem& audio = world.GetSystem<AudioSystem>();
    ASSERT_TRUE(audio.Configure({AudioBackend::Null}));
    // Configure only records the choice; the device opens with the first Play.
    EXPECT_FALSE(audio.deviceOpen());
    auto& source = world.CreateObject("s").AddComponent<AudioSource>();
    source.SetClip(SineClip(440, 0.1));
    source.Play();
    EXPECT_TRUE(audio.deviceOpen());
    LogCapture log(LogLevel::Warning);
    EXPECT_FALSE(audio.Configure({AudioBackend::Loopback}));
    EXPECT_FALSE(audio.UseDevice(std::make_unique<NullAudioDevice>()));
    // One warning for each of the two refused calls, which also leave the backend as it was.
    EXPECT_EQ(log.Count("already chosen"), 2u);
    EXPECT_EQ(audio.backend(), AudioBackend::Null);

    // Render is for the loopback device only.
    std::vector<float> out(16, 1.0f);
    EXPECT_FALSE(audio.Render(out));
    // The buffer was filled with ones, so a peak of 0 shows that a refused Render still writes
    // silence.
    EXPECT_EQ(audio_test::Peak(out), 0.0f);
    EXPECT_TRUE(log.Contains("needs the loopback backend"));
}

TEST(AudioBackendTest, ProcessDefaultsApplyToSystemsCreatedLater) {
    // The defaults belong to the whole process, so they are put back below; otherwise later tests
    // in the same run would get the loopback backend.
    const AudioSettings saved = AudioSystem::defaultSettings();
    AudioSystem::SetDefaultSettings({AudioBackend::Loopback, 22050, 2});
    {
        World world;
        AudioSystem& audio = world.GetSystem<AudioSystem>();
        EXPECT_EQ(audio.backend(), AudioBackend::Loopback);
        EXPECT_EQ(audio.outputSampleRate(), 22050);
        EXPECT_EQ(audio.outputChannels(), 2);
    }
    AudioSystem::SetDefaultSettings(saved);
    World world;
    EXPECT_EQ(world.GetSystem<AudioSystem>().settings().backend, saved.backend);
}

// A backend that works (as the null device) until the test breaks it.
class BreakableDevice : public AudioDevice {
public:
    // The audio system takes ownership of the device, so the test keeps its own hold on the flag
    // to break it later.
    explicit BreakableDevice(std::shared_ptr<bool> broken) : _broken(std::move(broken)) {}
    // Differs from the kind of the wrapped null device, so a later change to Null can be noticed.
    AudioBackend kind() const override { return AudioBackend::Default; }
    std::string name() const override { return "breakable"; }
    VoiceId CreateVoice() override { return *_broken ? 0 : _inner.CreateVoice(); }
    void DestroyVoice(VoiceId v) override { _inner.DestroyVoice(v); }
    void SetGain(VoiceId v, float g) override { _inner.SetGain(v, g); }
    void SetPitch(VoiceId v, float p) override { _inner.SetPitch(v, p); }
    void SetLoop(VoiceId v, bool l) override { _inner.SetLoop(v, l); }
    void Start(VoiceId v, const std::shared_ptr<const AudioClip>& c, double o) override { _inner.Start(v, c, o); }
    void Stop(VoiceId v) override { _inner.Stop(v); }
    // A broken device reports its voices as silent and stopped, as OpenAL does after losing the output.
    bool IsPlaying(VoiceId v) override { return !*_broken && _inner.IsPlaying(v); }
    // The position is lost with the device, so a sound can only carry on from a time known
    // elsewhere.
    double GetTime(VoiceId v) override { return *_broken ? 0.0 : _inner.GetTime(v); }
    void SetListenerGain(float) override {}
    void Advance(double s) override { _inner.Advance(s); }
    bool failed() override { return *_broken; }
    // The test looks for part of this text in the log, which shows that the reason reaches the
    // warning.
    std::string failure() const override { return "the output device was disconnected"; }

private:
    std::shared_ptr<bool> _broken;
    NullAudioDevice _inner;
};

TEST(AudioFailureTest, ABrokenBackendIsReplacedSilentlyAndSoundsCarryOn) {
    for (bool breakBeforePlay : {false, true}) {
        SCOPED_TRACE(breakBeforePlay ? "broken before the first sound" : "broken while playing");
        World world;
        auto broken = std::make_shared<bool>(false);
        AudioSystem& audio = world.GetSystem<AudioSystem>();
        ASSERT_TRUE(audio.UseDevice(std::make_unique<BreakableDevice>(broken)));
        LogCapture log(LogLevel::Warning);
        auto& source = world.CreateObject("s").AddComponent<AudioSource>();
        source.SetClip(SineClip(440, 0.5, 0.5f, 8000));
        source.SetPitch(2.0f);  // 0.25 s: 15 frames
        if (breakBeforePlay) *broken = true;
        source.Play();
        // 6 frames before the break and 7 after it make 13: at pitch 2 that is 0.433 s into the
        // clip. The 3 frames after the checks pass the end at frame 15.
        for (int i = 0; i < 6; ++i) world.Step(FRAME);
        *broken = true;
        for (int i = 0; i < 7; ++i) world.Step(FRAME);
        EXPECT_EQ(audio.backend(), AudioBackend::Null);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), 13 * FRAME * 2, 1e-3) << "carried on from where it was";
        for (int i = 0; i < 3; ++i) world.Step(FRAME);
        EXPECT_FALSE(source.isPlaying());

        auto& other = world.CreateObject("t").AddComponent<AudioSource>();
        other.SetClip(SineClip(440, 0.1, 0.5f, 8000));
        other.Play();
        EXPECT_TRUE(other.isPlaying());
        // One warning in all: neither the frames after the failure nor a second source repeats it.
        EXPECT_EQ(log.Count("continuing without sound"), 1u);
        EXPECT_TRUE(log.Contains("disconnected"));
    }
}

// Finite values are pulled into range without a word, volume to 0..1 and pitch to 0..MAX_PITCH.
// NaN and the infinities are refused with a warning and leave the old value in place.
TEST_F(NullAudioTest, BadValuesAreClampedOrRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    AudioSource& source = MakeSource(0.5);
    struct Case {
        float given;
        float volume;  // expected after SetVolume(given), starting from 0.5
        float pitch;   // expected after SetPitch(given), starting from 1.5
        bool warns;
    };
    const Case cases[] = {
        {2.0f, 1.0f, 2.0f, false}, {-1.0f, 0.0f, 0.0f, false}, {10.0f, 1.0f, AudioSource::MAX_PITCH, false},
        {nan, 0.5f, 1.5f, true},   {inf, 0.5f, 1.5f, true},    {-inf, 0.5f, 1.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        // Set again for each case, to values that no clamp here produces, so a refused value can
        // be told from a clamped one.
        source.SetVolume(0.5f);
        source.SetPitch(1.5f);
        LogCapture log(LogLevel::Warning);
        source.SetVolume(c.given);
        source.SetPitch(c.given);
        EXPECT_EQ(source.volume(), c.volume);
        EXPECT_EQ(source.pitch(), c.pitch);
        // Two, because each of the setters warns for itself.
        EXPECT_EQ(log.Count("must be a number"), c.warns ? 2u : 0u);
    }
    {
        LogCapture log(LogLevel::Warning);
        audio().SetListenerVolume(nan);
        EXPECT_EQ(audio().listenerVolume(), 1.0f);
        audio().SetListenerVolume(3.0f);
        EXPECT_EQ(audio().listenerVolume(), 1.0f);
        source.SetTime(nan);
        EXPECT_EQ(source.time(), 0.0f);
        // From the two NaN calls; the 3.0 was clamped without a warning.
        EXPECT_EQ(log.Count("must be a number"), 2u);
    }
    {
        LogCapture log(LogLevel::Warning);
        auto& empty = world.CreateObject("empty").AddComponent<AudioSource>();
        empty.Play();
        EXPECT_FALSE(empty.isPlaying());
        EXPECT_TRUE(log.Contains("'empty': Play() without a clip"));
    }
}

}  // namespace
