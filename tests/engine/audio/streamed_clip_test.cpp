// Music streamed from an Ogg file kept in memory: heard through the loopback device it is the same
// sound, sample for sample, as the file decoded whole, across its buffers and round its loop.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip_loader.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/scene/world.hpp"
#include "tests/engine/audio/audio_test_support.hpp"

using namespace engine;

namespace streamed_clip_test {

constexpr int STREAM_RATE = 44100;
constexpr double CHUNK_SECONDS = 0.1;  // a frame's worth of mixing at a time, as the game asks for it

struct Encoded {
    std::shared_ptr<const std::string> bytes;
    std::shared_ptr<AudioClip> decoded;  // the same file decoded whole
};

Encoded EncodeTone(audio_test::TempFolder& dir, double seconds) {
    auto tone = audio_test::SineClip(330, seconds, 0.6f, STREAM_RATE);
    std::string error;
    const std::string path = dir / "theme.ogg";
    EXPECT_TRUE(SaveAudioClip(*tone, path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    Encoded e;
    e.bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    e.decoded = LoadAudioClip(path, error);
    EXPECT_TRUE(e.decoded) << error;
    return e;
}

class StreamedClipTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(audio().Configure({AudioBackend::Loopback, STREAM_RATE, 1})); }
    AudioSystem& audio() { return world.GetSystem<AudioSystem>(); }

    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip) {
        auto& source = world.CreateObject("music").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    // `seconds` of output, mixed a chunk at a time.
    std::vector<float> Render(double seconds) {
        std::vector<float> out;
        for (double t = 0; t < seconds - 1e-9; t += CHUNK_SECONDS) {
            std::vector<float> chunk = audio().Render(static_cast<int>(std::lround(CHUNK_SECONDS * STREAM_RATE)));
            out.insert(out.end(), chunk.begin(), chunk.end());
        }
        return out;
    }

    audio_test::TempFolder dir;
    World world;
};

TEST_F(StreamedClipTest, ItHoldsNoSamplesAndSoundsLikeTheFileDecodedWholeAcrossItsBuffers) {
    Encoded e = EncodeTone(dir, 2.5);
    std::string error;
    auto streamed = OpenStreamedAudioClip(e.bytes, "theme", error);
    ASSERT_TRUE(streamed) << error;
    EXPECT_TRUE(streamed->streamed());
    EXPECT_TRUE(streamed->samples().empty());
    EXPECT_EQ(streamed->frameCount(), e.decoded->frameCount());
    EXPECT_EQ(streamed->channels(), 1);
    // It has no samples to write out.
    EXPECT_FALSE(SaveAudioClip(*streamed, dir / "copy.wav", error));
    EXPECT_NE(error.find("streamed"), std::string::npos) << error;

    AudioSource& source = MakeSource(streamed);
    source.Play();
    auto out = Render(2.0);  // four of its half-second buffers and more
    ASSERT_EQ(out.size(), static_cast<size_t>(2 * STREAM_RATE));
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], e.decoded->Sample(i)) << "output frame " << i;
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 2.0, 0.01);

    // Played to its end without a loop: it stops.
    Render(0.7);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(StreamedClipTest, ALoopGoesRoundWithoutASeamAndItsTimeStaysInsideTheClip) {
    Encoded e = EncodeTone(dir, 1.2);
    std::string error;
    auto streamed = OpenStreamedAudioClip(e.bytes, "theme", error);
    ASSERT_TRUE(streamed) << error;
    AudioSource& source = MakeSource(streamed);
    source.SetLoop(true);
    source.Play();
    auto out = Render(3.0);
    const size_t frames = e.decoded->frameCount();
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], e.decoded->Sample(i % frames)) << "output frame " << i;
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 3.0 - 2 * e.decoded->length(), 0.01);

    // Moved part-way while playing: from that place.
    source.SetTime(0.5f);
    out = Render(0.2);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], e.decoded->Sample(static_cast<size_t>(STREAM_RATE / 2) + i)) << "output frame " << i;
}

TEST_F(StreamedClipTest, WhatCannotBeStreamedIsAOneLineError) {
    std::string error;
    EXPECT_FALSE(OpenStreamedAudioClip(std::make_shared<const std::string>("not a sound file at all"), "theme", error));
    EXPECT_NE(error.find("sound 'theme'"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(OpenStreamedAudioClip(std::make_shared<const std::string>(), "theme", error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

}  // namespace streamed_clip_test
