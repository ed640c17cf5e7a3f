// A sound in memory: 16-bit PCM frames, mono or stereo, at its own sample rate. Immutable once built;
// shared by every source that plays it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int MIN_SAMPLE_RATE = 1000;
    static constexpr int MAX_SAMPLE_RATE = 384000;
    // Longest clip we accept (about 25 minutes of stereo at 44.1 kHz); guards against absurd headers.
    static constexpr size_t MAX_SAMPLES = size_t{1} << 27;

    // Builds a clip from interleaved samples (frame by frame, left then right for stereo).
    // Float samples are -1..1 (clamped; NaN reads as 0). Returns null and sets `error` on bad input:
    // channels other than 1 or 2, a sample rate out of range, no samples, or a sample count that is not
    // a whole number of frames.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> interleaved, int channels,
                                                  int sampleRate, std::string& error);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const std::int16_t> interleaved,
                                                  int channels, int sampleRate, std::string& error);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    size_t frameCount() const { return _samples.size() / static_cast<size_t>(_channels); }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frameCount()) / _sampleRate; }
    std::span<const std::int16_t> samples() const { return _samples; }
    // One sample as -1..1 (value / 32768); 0 outside the clip.
    float Sample(size_t frame, int channel = 0) const;

    // The float <-> 16-bit mapping every clip uses: x * 32768, rounded and clamped.
    static std::int16_t ToPcm16(float value);

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    std::string _name;
    std::vector<std::int16_t> _samples;
    int _channels;
    int _sampleRate;
};

}  // namespace engine
