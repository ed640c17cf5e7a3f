// A sound: 16-bit PCM frames, mono or stereo, at its own sample rate. Immutable once built; shared
// by every source that plays it. Most clips hold their samples; a streamed clip (a music theme)
// holds only its encoded file and hands out readers that decode it a piece at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads a streamed clip's frames in order (interleaved 16-bit samples).
class AudioStream {
public:
    virtual ~AudioStream() = default;
    // Fills `out` (a whole number of frames) from the current place; returns the frames read, fewer
    // only at the end of the clip (0 there) or when the data is damaged.
    virtual size_t Read(std::span<std::int16_t> out) = 0;
    // Moves to `frame` (clamped into the clip); false when the decoder cannot.
    virtual bool Seek(size_t frame) = 0;
};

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
    // A clip of `frames` frames whose samples come from readers that `open` makes (each reader
    // starts at frame 0; `open` returns null when it cannot). Same checks as FromSamples.
    using StreamOpener = std::function<std::unique_ptr<AudioStream>()>;
    static std::shared_ptr<AudioClip> FromStream(std::string name, size_t frames, int channels, int sampleRate,
                                                 StreamOpener open, std::string& error);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    size_t frameCount() const { return _frames; }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frameCount()) / _sampleRate; }
    // Empty for a streamed clip.
    std::span<const std::int16_t> samples() const { return _samples; }
    // One sample as -1..1 (value / 32768); 0 outside the clip (and for a streamed clip).
    float Sample(size_t frame, int channel = 0) const;
    bool streamed() const { return static_cast<bool>(_open); }
    // A reader at frame 0 of a streamed clip; null for other clips or when it cannot be opened.
    std::unique_ptr<AudioStream> OpenStream() const { return _open ? _open() : nullptr; }

    // The float <-> 16-bit mapping every clip uses: x * 32768, rounded and clamped.
    static std::int16_t ToPcm16(float value);

private:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);

    std::string _name;
    std::vector<std::int16_t> _samples;
    size_t _frames;
    int _channels;
    int _sampleRate;
    StreamOpener _open;
};

}  // namespace engine
