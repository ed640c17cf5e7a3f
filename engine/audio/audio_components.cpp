// Template registration of the audio source.
#include "engine/assets/asset_ref.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/registration.hpp"

namespace engine {

// Volume, pitch, loop and mute go through their setters, so template values get the same checks
// and reach a live voice. playOnAwake can be a plain field because OnEnable reads it when needed.
ROOMLOCK_REGISTER_COMPONENT(AudioSource, [](auto& t) {
    t.template Setter<AssetRef<AudioClip>>("clip", [](AudioSource& s, AssetRef<AudioClip> c) { s.SetClip(c.shared()); });
    t.Property("volume", &AudioSource::SetVolume);
    t.Property("pitch", &AudioSource::SetPitch);
    t.Property("loop", &AudioSource::SetLoop);
    t.Property("mute", &AudioSource::SetMute);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Method("Play", &AudioSource::Play);
    t.Method("Stop", &AudioSource::Stop);
});

}  // namespace engine
