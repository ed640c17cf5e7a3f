// What the audio system asks of a sound backend: voices that play one clip each. The system keeps the
// sources' logical state (playing, paused, muted, ...) and drives voices with a few plain commands, so a
// backend only mixes and reports positions. Backends: OpenAL Soft on a real device, OpenAL's loopback
// device (renders into memory on request, for tests) and the null device (silent, keeps time).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

using VoiceId = std::uint32_t;  // 0 means none

enum class AudioBackend { Default, Null, Loopback };

const char* audioBackendName(AudioBackend backend);

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual AudioBackend kind() const = 0;
    virtual std::string name() const = 0;

    virtual VoiceId CreateVoice() = 0;  // 0 when the backend failed
    virtual void DestroyVoice(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;    // 0..1, already includes mute
    virtual void SetPitch(VoiceId voice, float pitch) = 0;  // 0..AudioSource::MAX_PITCH
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // Plays `clip` from `offset` seconds into it (clamped into the clip).
    virtual void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, double offset) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Started and not yet at the end of a non-looping clip, nor stopped.
    virtual bool IsPlaying(VoiceId voice) = 0;
    // Position in the clip, seconds (0 when not playing).
    virtual double GetTime(VoiceId voice) = 0;

    virtual void SetListenerGain(float gain) = 0;
    // The whole output holds still (a minimised window). Voices are also stopped by the system; this
    // lets a hardware device idle.
    virtual void SetOutputPaused(bool) {}
    // Time passes for backends without a clock of their own (the null device).
    virtual void Advance(double) {}
    // Loopback only: mixes the next frames (interleaved floats, outputChannels() per frame).
    virtual bool Render(std::span<float>) { return false; }
    virtual int outputChannels() const { return 0; }
    virtual int outputSampleRate() const { return 0; }

    // A backend that broke (a lost device, an error from the library) says so here, once it knows; the
    // system then moves every voice to the null device.
    virtual bool failed() { return false; }
    virtual std::string failure() const { return {}; }
};

}  // namespace engine
