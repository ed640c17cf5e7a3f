// Signals and measurements shared by the audio tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace audio_test {

// A mono (or, with `stereo`, left-only) sine clip.
inline std::shared_ptr<engine::AudioClip> SineClip(double hz, double seconds, float amplitude = 0.8f,
                                                   int sampleRate = 44100, bool stereo = false) {
    // Rounds instead of cutting off, so a product that lands just under a whole number does not
    // lose a frame. 0.25 s at 8000 Hz gives 2000 frames.
    const size_t frames = static_cast<size_t>(std::lround(seconds * sampleRate));
    const int channels = stereo ? 2 : 1;
    // Starts as silence. The loop writes only the first sample of each frame, so the right channel
    // of a stereo clip stays at 0.
    std::vector<float> samples(frames * static_cast<size_t>(channels), 0.0f);
    for (size_t i = 0; i < frames; ++i)
        samples[i * static_cast<size_t>(channels)] =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / sampleRate));
    std::string error;
    auto clip = engine::AudioClip::FromSamples("sine", samples, channels, sampleRate, error);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. After a failure
    // the caller gets a null clip.
    EXPECT_TRUE(clip) << error;
    return clip;
}

// Every `stride`-th sample from `offset`: one channel of interleaved output.
inline std::vector<float> Channel(std::span<const float> interleaved, int stride, int offset) {
    std::vector<float> out;
    // Stride 2 with offset 1 reads samples 1, 3, 5 and so on. The stride must be positive or the
    // loop would not move forward.
    for (size_t i = static_cast<size_t>(offset); i < interleaved.size(); i += static_cast<size_t>(stride))
        out.push_back(interleaved[i]);
    return out;
}

// Frequency from the zero crossings, with the first and last crossing placed between samples.
inline double MeasureHz(std::span<const float> s, int sampleRate) {
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        // Zero counts as positive, so a sample of exactly 0 cannot make one crossing count twice.
        if ((s[i - 1] < 0) == (s[i] < 0)) continue;
        // Straight line between the two samples: -0.2 at index 4 and 0.6 at index 5 cross at 4.25.
        // Their signs differ, so the divisor is not 0.
        double at = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
        if (first < 0) first = at;
        last = at;
        ++crossings;
    }
    if (crossings < 2) return 0;
    // Neighbouring crossings are half a cycle apart, so 5 of them span 2 cycles; over 0.1 s that
    // is 20 Hz.
    return (crossings - 1) / 2.0 / ((last - first) / sampleRate);
}

inline float Peak(std::span<const float> s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// A fresh folder for one test's files, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // Null outside a running test, so a TempFolder has to be created within one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "roomlock_audio_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
                           info->name();
        // Names of parameterised tests contain slashes, which would turn the name into nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        _path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // The overload with an error code does not throw, as an exception leaving a destructor
        // would end the process.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::string operator/(const std::string& file) const { return (_path / file).string(); }

private:
    std::filesystem::path _path;
};

}  // namespace audio_test
