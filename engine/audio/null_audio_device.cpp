/*
 * Imitates playback by arithmetic: a voice is a map entry with a position in its clip, set by
 * Start() and moved by Advance(). Calls with an unknown voice id do nothing or read as stopped.
 */
#include "engine/audio/null_audio_device.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

const char* audioBackendName(AudioBackend backend) {
    switch (backend) {
        case AudioBackend::Default: return "default";
        case AudioBackend::Null: return "null";
        case AudioBackend::Loopback: return "loopback";
    }
    return "?";
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

VoiceId NullAudioDevice::CreateVoice() {
    // Ids count up from 1, so 0 can mean "no voice".
    VoiceId id = _nextId++;
    _voices.emplace(id, Voice{});
    return id;
}

void NullAudioDevice::DestroyVoice(VoiceId voice) { _voices.erase(voice); }

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = pitch;
}

void NullAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void NullAudioDevice::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, double offset) {
    Voice* v = Find(voice);
    if (!v || !clip) return;
    v->clip = clip;
    v->time = std::clamp(offset, 0.0, clip->length());
    // An offset at or past the end leaves the voice stopped, and so does an empty clip; Advance()
    // therefore never divides by a zero length.
    v->playing = v->time < clip->length();
}

void NullAudioDevice::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->playing = false;
        v->time = 0;
    }
}

bool NullAudioDevice::IsPlaying(VoiceId voice) {
    Voice* v = Find(voice);
    return v && v->playing;
}

double NullAudioDevice::GetTime(VoiceId voice) {
    Voice* v = Find(voice);
    return v && v->playing ? v->time : 0.0;
}

void NullAudioDevice::Advance(double seconds) {
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0)) return;
    for (auto& [id, v] : _voices) {
        if (!v.playing) continue;
        const double length = v.clip->length();
        v.time += seconds * v.pitch;
        if (v.time < length) continue;
        if (v.loop) {
            // At 1.5 s in a 2 s clip, 0.5 s at pitch 3 gives 3.0, which wraps to 1.0. Steps of
            // several lengths wrap too.
            v.time = std::fmod(v.time, length);
        } else {
            v.playing = false;
            v.time = 0;
        }
    }
}

}  // namespace engine

