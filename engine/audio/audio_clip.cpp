/*
 * Builds clips from float or 16-bit samples held in memory, or from an opener that makes decoding
 * readers on demand. The factories run the same shape check before the private constructor, so an
 * existing clip has one or two channels and a non-zero frame count. Held clips derive that count
 * from their samples, while streamed ones are given it and keep no samples.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Writes `error` only on failure. The channel test comes first because the later remainder divides
// by `channels`; five samples in stereo fail there, since 5 % 2 is 1.
bool CheckShape(const std::string& name, size_t sampleCount, int channels, int sampleRate, std::string& error) {
    const std::string what = "audio clip '" + name + "': ";
    if (channels != 1 && channels != 2) {
        error = what + std::to_string(channels) + " channels; only mono and stereo are supported";
        return false;
    }
    if (sampleRate < AudioClip::MIN_SAMPLE_RATE || sampleRate > AudioClip::MAX_SAMPLE_RATE) {
        error = what + "sample rate " + std::to_string(sampleRate) + " Hz is outside " +
                std::to_string(AudioClip::MIN_SAMPLE_RATE) + ".." + std::to_string(AudioClip::MAX_SAMPLE_RATE);
        return false;
    }
    if (sampleCount == 0) {
        error = what + "no samples";
        return false;
    }
    if (sampleCount % static_cast<size_t>(channels) != 0) {
        error = what + std::to_string(sampleCount) + " samples is not a whole number of " +
                std::to_string(channels) + "-channel frames";
        return false;
    }
    if (sampleCount > AudioClip::MAX_SAMPLES) {
        error = what + "too long (" + std::to_string(sampleCount) + " samples)";
        return false;
    }
    return true;
}

}  // namespace

// `_frames` reads the member `_samples`, as the parameter has been moved from by then; this relies
// on `_samples` being declared before `_frames`. `channels` must not be zero.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _frames(_samples.size() / static_cast<size_t>(channels)),
      _channels(channels),
      _sampleRate(sampleRate) {}

std::shared_ptr<AudioClip> AudioClip::FromStream(std::string name, size_t frames, int channels, int sampleRate,
                                                 StreamOpener open, std::string& error) {
    if (!open) {
        error = "audio clip '" + name + "': no stream";
        return nullptr;
    }
    // Bounding `frames` first keeps the multiplication from overflowing.
    if (frames > MAX_SAMPLES || !CheckShape(name, frames * static_cast<size_t>(std::max(channels, 1)), channels,
                                            sampleRate, error)) {
        if (error.empty()) error = "audio clip '" + name + "': too long (" + std::to_string(frames) + " frames)";
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), {}, channels, sampleRate));
    // The constructor computed 0 frames from the empty vector, so the real count is set here.
    clip->_frames = frames;
    clip->_open = std::move(open);
    return clip;
}

std::int16_t AudioClip::ToPcm16(float value) {
    // NaN would pass both clamps, since its comparisons are false, and converting it to an integer
    // is undefined.
    if (std::isnan(value)) return 0;
    float scaled = std::round(value * 32768.0f);
    // 1.0 scales to 32768, one above the 16-bit maximum, and becomes 32767; -1.0 fits exactly as
    // -32768.
    if (scaled > 32767.0f) scaled = 32767.0f;
    if (scaled < -32768.0f) scaled = -32768.0f;
    return static_cast<std::int16_t>(scaled);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> interleaved, int channels,
                                                  int sampleRate, std::string& error) {
    if (!CheckShape(name, interleaved.size(), channels, sampleRate, error)) return nullptr;
    std::vector<std::int16_t> pcm(interleaved.size());
    for (size_t i = 0; i < interleaved.size(); ++i) pcm[i] = ToPcm16(interleaved[i]);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(pcm), channels, sampleRate));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const std::int16_t> interleaved,
                                                  int channels, int sampleRate, std::string& error) {
    if (!CheckShape(name, interleaved.size(), channels, sampleRate, error)) return nullptr;
    std::vector<std::int16_t> pcm(interleaved.begin(), interleaved.end());
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(pcm), channels, sampleRate));
}

float AudioClip::Sample(size_t frame, int channel) const {
    // The bound comes from the stored samples, not `_frames`, which is non-zero for a streamed
    // clip with nothing to index. In stereo, frame 3 channel 1 reads index 7.
    if (frame >= _samples.size() / static_cast<size_t>(_channels) || channel < 0 || channel >= _channels) return 0.0f;
    return static_cast<float>(_samples[frame * static_cast<size_t>(_channels) + static_cast<size_t>(channel)]) /
           32768.0f;
}

}  // namespace engine
