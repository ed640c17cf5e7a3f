// A sound player on a scene object: plays its clip with a volume, a pitch, optional looping and mute.
//
// - Play() starts the clip from the beginning (or from a time set while stopped), also when it was
//   already playing or paused. Pause() holds the place and UnPause() continues from it; Stop() rewinds.
// - isPlaying is true from Play() until Stop(), Pause(), or the end of a non-looping clip; that end is
//   seen at the start of the next frame. Mute silences but the sound goes on (isPlaying stays true), as
//   does the global pause of the AudioSystem.
// - Disabling the source or deactivating its object pauses it (isPlaying reads false meanwhile); enabling
//   it again continues from the same place. A source that was not playing then, with playOnAwake set and
//   a clip, starts from the beginning whenever it is enabled (so on its first activation too).
//   Play() on a disabled or inactive source is refused with a warning, as is Play() without a clip.
// - Destroying the source (or its object) stops its sound.
// - Setting a different clip stops the current sound.
// Values out of range are clamped (volume 0..1, pitch 0..MAX_PITCH; pitch 0 holds the sound still);
// NaN or infinite values are refused with a warning and change nothing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    static constexpr float MAX_PITCH = 3.0f;

    AudioSource() = default;
    ~AudioSource() override;

    std::string_view TypeName() const override { return "AudioSource"; }

    // Start playing when enabled (see above). Read at enable time, so set it before activation.
    bool playOnAwake = true;

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return _volume; }
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool mute() const { return _mute; }
    void SetMute(bool mute);

    void Play();
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    // Position in the clip, seconds (0 when stopped, unless a start time was set).
    float time() const;
    // Moves a playing or paused sound; on a stopped one, sets where the next Play() starts.
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    bool EnsureVoice();
    void ReleaseVoice();
    void PushSettings();
    // Makes the device voice follow the logical state (runs while Playing and not globally paused).
    void Sync();
    // Called by the system: once per frame, and after it replaced its device.
    void Poll();
    void Reattach();
    void Warn(std::string_view what) const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;

    State _state = State::Stopped;
    bool _resumeOnEnable = false;  // disabled while playing
    AudioSystem* _system = nullptr;  // set while holding a voice; the system clears it if it goes first
    VoiceId _voice = 0;
    bool _voiceStarted = false;  // the device voice is running
    double _startOffset = 0;     // where the voice starts (or resumes) when it next runs
    double _lastTime = 0;        // position at the last poll, to carry over to another device
};

}  // namespace engine
