// Clips in memory, and reading and writing sound files (good and damaged).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_loader.hpp"
#include "tests/engine/audio/audio_test_support.hpp"

using namespace engine;
using audio_test::TempFolder;

namespace {

// A RIFF/WAVE file built byte by byte, so the reader is checked against the format itself rather than
// against our own writer.
std::vector<char> WavBytes(int channels, int sampleRate, const std::vector<std::int16_t>& samples) {
    std::vector<char> out;
    // The helpers append integers in the host's own byte order. RIFF is little-endian, so the
    // bytes come out right on a little-endian host.
    auto put = [&](const void* p, size_t n) { out.insert(out.end(), static_cast<const char*>(p), static_cast<const char*>(p) + n); };
    auto u32 = [&](std::uint32_t v) { put(&v, 4); };
    auto u16 = [&](std::uint16_t v) { put(&v, 2); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    put("RIFF", 4);
    // This size counts everything after the first 8 bytes: 4 for "WAVE", 24 for the fmt chunk, 8
    // for the data chunk's header, then the samples. Eight samples make 16 data bytes, so the
    // field holds 52 and the file is 60 bytes long.
    u32(36 + dataBytes);
    // Two four-character tags in one write; the space after "fmt" belongs to the tag.
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: stereo at 22050 Hz gives 88200 and 4.
    u32(static_cast<std::uint32_t>(sampleRate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    put("data", 4);
    u32(dataBytes);
    put(samples.data(), dataBytes);
    return out;
}

void WriteFile(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<char> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // The braces pick the vector's iterator-range constructor, since stream iterators do not
    // convert to char. A file that cannot be opened yields an empty vector.
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AudioClipTest, BuildsFromSamplesWithTheSharedPcmScale) {
    std::string error;
    // Interleaved stereo, so these 8 values are 4 frames. The last three are two values out of
    // range and a NaN.
    const std::vector<float> in{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()};
    auto clip = AudioClip::FromSamples("mix", in, 2, 8000, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "mix");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_EQ(clip->frameCount(), 4u);
    EXPECT_DOUBLE_EQ(clip->length(), 4.0 / 8000);
    // The scale is 32768: 0.5 becomes 16384 and -1.0 fits exactly as -32768. 1.0 would be 32768,
    // one more than 16 bits can hold, so it is clamped to 32767. Out-of-range values clamp to the
    // nearer end, and NaN becomes 0.
    const std::vector<std::int16_t> expected{0, 16384, -16384, 32767, -32768, 32767, -32768, 0};
    EXPECT_EQ(std::vector<std::int16_t>(clip->samples().begin(), clip->samples().end()), expected);
    // Arguments are frame, then channel: (0, 1) is the second value of the input and (1, 0) the
    // third.
    EXPECT_FLOAT_EQ(clip->Sample(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), -0.5f);
    EXPECT_EQ(clip->Sample(4, 0), 0.0f) << "outside the clip reads as silence";
    EXPECT_EQ(clip->Sample(0, 2), 0.0f);
}

TEST(AudioClipTest, RejectsSamplesThatDoNotMakeAClip) {
    struct Case {
        size_t count;
        int channels;
        int rate;
        const char* expected;
    };
    // Each row breaks one rule and keeps the others valid, so the message can be tied to its
    // cause. In the last row, 5 samples over 2 channels leave half a frame.
    const Case cases[] = {
        {4, 0, 44100, "0 channels"},  {4, 6, 44100, "6 channels"},      {4, 1, 0, "sample rate 0"},
        {4, 1, 999, "sample rate 999"}, {4, 1, 400000, "sample rate 400000"}, {0, 1, 44100, "no samples"},
        {5, 2, 44100, "whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::vector<float> samples(c.count, 0.25f);
        std::string error;
        EXPECT_FALSE(AudioClip::FromSamples("bad", samples, c.channels, c.rate, error));
        EXPECT_NE(error.find("'bad'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(AudioClipTest, LoadsAHandWrittenWavExactly) {
    TempFolder dir;
    const std::vector<std::int16_t> samples{0, 100, -100, 32767, -32768, 1234, 5, -5};
    WriteFile(dir / "door_open.wav", WavBytes(2, 22050, samples));

    std::string error;
    auto clip = LoadAudioClip(dir / "door_open.wav", error);
    ASSERT_TRUE(clip) << error;
    // The clip's name is the file name without folder or extension.
    EXPECT_EQ(clip->name(), "door_open");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_EQ(clip->frameCount(), 4u);
    EXPECT_EQ(std::vector<std::int16_t>(clip->samples().begin(), clip->samples().end()), samples);

    // The same bytes from memory (a packaged asset) give the same clip.
    auto bytes = ReadFile(dir / "door_open.wav");
    // Bytes in memory carry no path, so the caller passes the name.
    auto fromMemory =
        LoadAudioClipFromMemory(std::as_bytes(std::span<const char>(bytes)), "door_open", error);
    ASSERT_TRUE(fromMemory) << error;
    // The form of std::equal with four iterators also compares lengths, so a clip that is too
    // short or too long fails as well.
    EXPECT_TRUE(std::equal(fromMemory->samples().begin(), fromMemory->samples().end(), samples.begin(),
                           samples.end()));
}

TEST(AudioClipTest, SavedWavReadsBackSampleForSample) {
    TempFolder dir;
    auto clip = audio_test::SineClip(440, 0.05, 0.9f, 44100, true);
    std::string error;
    ASSERT_TRUE(SaveAudioClip(*clip, dir / "tone.wav", error)) << error;
    // A successful save must leave no ".part" file beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir / "tone.wav.part"));
    auto back = LoadAudioClip(dir / "tone.wav", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->sampleRate(), 44100);
    EXPECT_TRUE(std::equal(back->samples().begin(), back->samples().end(), clip->samples().begin(),
                           clip->samples().end()));
}

TEST(AudioClipTest, OggKeepsLengthAndPitch) {
    TempFolder dir;
    auto clip = audio_test::SineClip(440, 0.5, 0.5f, 44100);
    std::string error;
    ASSERT_TRUE(SaveAudioClip(*clip, dir / "tone.ogg", error)) << error;
    auto back = LoadAudioClip(dir / "tone.ogg", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name(), "tone");
    EXPECT_EQ(back->channels(), 1);
    // Vorbis is lossy, so length, pitch and peak are compared within tolerances instead of sample
    // by sample as for WAV.
    EXPECT_NEAR(back->length(), 0.5, 0.01);
    std::vector<float> s(back->frameCount());
    for (size_t i = 0; i < s.size(); ++i) s[i] = back->Sample(i);
    EXPECT_NEAR(audio_test::MeasureHz(s, back->sampleRate()), 440.0, 1.0);
    EXPECT_NEAR(audio_test::Peak(s), 0.5f, 0.05f);
}

TEST(AudioClipTest, DamagedOrMissingFilesGiveOneLineErrors) {
    TempFolder dir;
    const std::vector<std::int16_t> tone{0, 1000, 2000, 1000, 0, -1000, -2000, -1000};
    auto good = WavBytes(1, 8000, tone);

    WriteFile(dir / "empty.wav", {});
    std::vector<char> noise(3000);
    // A fixed formula gives the same bytes on every run. They start 13, 151, so there is no RIFF
    // tag at the front.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    WriteFile(dir / "noise.wav", noise);
    // The first 20 bytes are the 12-byte RIFF header and the fmt chunk's tag and size; the format
    // fields themselves are gone.
    WriteFile(dir / "cut_header.wav", std::vector<char>(good.begin(), good.begin() + 20));
    // Nine samples are three whole frames of three channels, so the file is well formed and the
    // channel count is the only thing to reject.
    WriteFile(dir / "three_channels.wav", WavBytes(3, 8000, std::vector<std::int16_t>(9, 7)));
    std::filesystem::create_directories(dir / "folder.wav");
    {
        auto ogg = audio_test::SineClip(440, 0.5, 0.5f);
        std::string e;
        ASSERT_TRUE(SaveAudioClip(*ogg, dir / "whole.ogg", e)) << e;
        auto bytes = ReadFile(dir / "whole.ogg");
        WriteFile(dir / "cut.ogg", std::vector<char>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)));
        // Inverts 400 bytes starting a third of the way in, leaving the length unchanged. The file
        // must be at least 600 bytes long for this to stay in bounds.
        for (size_t i = bytes.size() / 3; i < bytes.size() / 3 + 400; ++i) bytes[i] = static_cast<char>(~bytes[i]);
        WriteFile(dir / "scrambled.ogg", bytes);
    }
    // The header still promises 16 data bytes, but only 10 remain. The loader must report this
    // instead of returning a shorter clip.
    WriteFile(dir / "cut_data.wav", std::vector<char>(good.begin(), good.end() - 6));

    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.wav", "no such file"},
        {"folder.wav", "not a regular file"},
        {"empty.wav", "empty file"},
        {"noise.wav", "not a readable sound file"},
        {"cut_header.wav", "not a readable sound file"},
        {"three_channels.wav", "3 channels"},
        {"cut.ogg", "malformed"},
        {"scrambled.ogg", "malformed"},
        {"cut_data.wav", "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_FALSE(LoadAudioClip(dir / c.file, error));
        // The message must name the full path and the reason, and stay on one line.
        EXPECT_NE(error.find(dir / c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(AudioClipTest, SaveRefusesUnknownFormatsAndUnwritablePlaces) {
    TempFolder dir;
    auto clip = audio_test::SineClip(440, 0.01);
    std::string error;
    EXPECT_FALSE(SaveAudioClip(*clip, dir / "tone.mp3", error));
    EXPECT_NE(error.find("unknown extension"), std::string::npos) << error;
    EXPECT_FALSE(SaveAudioClip(*clip, dir / "no_such_folder/tone.wav", error));
    EXPECT_NE(error.find("no_such_folder/tone.wav"), std::string::npos) << error;
    // Neither refused save may leave anything behind in the folder, not even a partial file.
    EXPECT_TRUE(std::filesystem::is_empty(dir / ""));
}

// libsndfile 1.2.0 leaks the Vorbis header state (about 6 KB) each time it rejects a malformed OGG
// file; the damaged-file cases above do that on purpose. Only that allocation is excused; LeakSanitizer
// reads this when the tests run under it and ignores it otherwise.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }
