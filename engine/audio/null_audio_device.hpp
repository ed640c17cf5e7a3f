// The silent backend: no output at all, but every voice keeps its place in its clip as time passes
// (scaled by pitch), so sources finish when their sound would have. Headless runs and machines without
// a sound card use it.
#pragma once

#include <unordered_map>

#include "engine/audio/audio_device.hpp"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    AudioBackend kind() const override { return AudioBackend::Null; }
    std::string name() const override { return "null"; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetGain(VoiceId, float) override {}
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, double offset) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) override;
    double GetTime(VoiceId voice) override;
    void SetListenerGain(float) override {}
    void Advance(double seconds) override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double time = 0;
        float pitch = 1;
        bool loop = false;
        bool playing = false;
    };
    Voice* Find(VoiceId voice);

    std::unordered_map<VoiceId, Voice> _voices;
    VoiceId _nextId = 1;
};

}  // namespace engine
