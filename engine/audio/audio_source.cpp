/*
 * Keeps the logical playback state of a source and mirrors it onto a device voice, which is
 * created on the first Play and given up when the clip changes or the source is destroyed. Methods
 * change the state, then Sync compares it with the voice and starts or stops it; Poll works the
 * other way and notices a clip that ran out. The position comes from the device while the voice is
 * started and from _startOffset otherwise. AfterDeviceCall may swap the backend and re-enter
 * through Reattach, so the fields must be consistent before it is called.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::Warn(std::string_view what) const {
    Log::Warning("AudioSource on '" + transform().GetPath() + "': " + std::string(what));
}

// ---- settings ---------------------------------------------------------------------------------

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the current clip again does not interrupt playback.
    if (clip == _clip) return;
    Stop();
    ReleaseVoice();  // the voice lets go of the old sound's buffer; a new voice comes with the next Play
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        Warn("volume must be a number; ignored");
        return;
    }
    _volume = std::clamp(volume, 0.0f, 1.0f);
    PushSettings();
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) {
        Warn("pitch must be a number; ignored");
        return;
    }
    _pitch = std::clamp(pitch, 0.0f, MAX_PITCH);
    PushSettings();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    PushSettings();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    PushSettings();
}

void AudioSource::PushSettings() {
    // Without a voice the values just stay in the fields; EnsureVoice pushes them once one exists.
    if (!_system || !_voice) return;
    AudioDevice& d = _system->device();
    // Mute is only a zero gain, so the clip keeps running silently and unmuting picks it up
    // further on.
    d.SetGain(_voice, _mute ? 0.0f : _volume);
    d.SetPitch(_voice, _pitch);
    d.SetLoop(_voice, _loop);
    _system->AfterDeviceCall();
}

// ---- playback ---------------------------------------------------------------------------------

void AudioSource::Play() {
    if (!_clip) {
        Warn("Play() without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Warn("Play() on a disabled or inactive source; not played");
        return;
    }
    if (!EnsureVoice()) return;
    // A running voice is stopped so that Sync sees it as not started and starts it again, from 0
    // because Sync cleared _startOffset at the previous start. A stopped source keeps its offset:
    // SetTime(2) followed by Play() begins at 2 seconds.
    if (_voiceStarted) {
        _system->device().Stop(_voice);
        _voiceStarted = false;
    } else if (_state != State::Stopped) {
        _startOffset = 0;  // paused: Play() starts over
    }
    _state = State::Playing;
    _resumeOnEnable = false;
    Sync();
}

void AudioSource::Pause() {
    if (_state == State::Playing) {
        _state = State::Paused;
        Sync();
    } else {
        _resumeOnEnable = false;  // paused while disabled: stays paused when enabled
    }
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    if (!isActiveAndEnabled()) {
        Warn("UnPause() on a disabled or inactive source; ignored");
        return;
    }
    _state = State::Playing;
    Sync();
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _resumeOnEnable = false;
    _startOffset = 0;
    _lastTime = 0;
    // The state is already Stopped here, so a Reattach triggered by AfterDeviceCall will not start
    // the sound again.
    if (_voiceStarted && _system) {
        _voiceStarted = false;
        _system->device().Stop(_voice);
        _system->AfterDeviceCall();
    }
    _voiceStarted = false;
}

float AudioSource::time() const {
    if (_voiceStarted && _system) return static_cast<float>(_system->device().GetTime(_voice));
    return static_cast<float>(_startOffset);
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) {
        Warn("time must be a number; ignored");
        return;
    }
    if (!_clip) return;
    // Start of the last frame, so a seek past the end still lands inside the clip: 44100 frames at
    // 44100 Hz give 44099 / 44100, just under one second.
    const double last = static_cast<double>(_clip->frameCount() - 1) / _clip->sampleRate();
    const double t = std::clamp(static_cast<double>(seconds), 0.0, last);
    if (_voiceStarted && _system) {
        _system->device().Start(_voice, _clip, t);
        _lastTime = t;
        _system->AfterDeviceCall();
    } else {
        _startOffset = t;
    }
}

// ---- lifecycle --------------------------------------------------------------------------------

void AudioSource::OnEnable() {
    if (_resumeOnEnable) {
        _resumeOnEnable = false;
        // Playback resumes only if OnDisable interrupted it; a source paused by Pause() never had
        // the flag set and stays paused.
        if (_state == State::Paused) {
            _state = State::Playing;
            Sync();
        }
    } else if (playOnAwake && _clip && _state == State::Stopped) {
        Play();
    }
}

void AudioSource::OnDisable() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    // Must be set before Sync, which clears it again if the clip turns out to have ended already.
    _resumeOnEnable = true;
    Sync();
}

void AudioSource::OnDestroy() {
    _state = State::Stopped;
    _resumeOnEnable = false;
    ReleaseVoice();
}

// ---- the device voice -------------------------------------------------------------------------

bool AudioSource::EnsureVoice() {
    if (_system && _voice) return true;
    AudioSystem& audio = world().GetSystem<AudioSystem>();
    // Set before AfterDeviceCall, because Reattach does nothing while _system is null.
    _system = &audio;
    audio.Register(*this);
    _voice = audio.device().CreateVoice();
    _voiceStarted = false;
    audio.AfterDeviceCall();  // a failing backend is replaced here, and Reattach gives us a voice
    if (!_voice) return false;
    PushSettings();
    // PushSettings can itself replace the backend, so the voice is tested once more.
    return _voice != 0;
}

void AudioSource::ReleaseVoice() {
    // Makes a second release harmless, as when the destructor follows OnDestroy.
    if (!_system) return;
    AudioSystem* audio = _system;
    if (_voice) {
        if (_voiceStarted) audio->device().Stop(_voice);
        audio->device().DestroyVoice(_voice);
    }
    _voice = 0;
    _voiceStarted = false;
    // Cleared, and the source unregistered, before AfterDeviceCall, so that a backend swap there
    // cannot hand this source a new voice.
    _system = nullptr;
    audio->Unregister(*this);
    audio->AfterDeviceCall();
}

void AudioSource::Sync() {
    if (!_system || !_voice || !_clip) return;
    AudioDevice& d = _system->device();
    // A system-wide pause stops the voice but leaves the state Playing. Held at 1.5 seconds, the
    // source stores 1.5 in _startOffset, and the next Sync after the pause starts from there.
    const bool run = _state == State::Playing && !_system->paused();
    if (run && !_voiceStarted) {
        d.Start(_voice, _clip, _startOffset);
        _lastTime = _startOffset;
        _startOffset = 0;
        _voiceStarted = true;
    } else if (!run && _voiceStarted) {
        if (d.IsPlaying(_voice)) {
            _startOffset = d.GetTime(_voice);
        } else {
            // It reached its end since the last frame: it is over, not held.
            _state = State::Stopped;
            _startOffset = 0;
            _resumeOnEnable = false;
        }
        d.Stop(_voice);
        _voiceStarted = false;
    }
    _system->AfterDeviceCall();
}

void AudioSource::Poll() {
    if (!_voiceStarted || !_system) return;
    AudioDevice& d = _system->device();
    if (d.IsPlaying(_voice)) {
        _lastTime = d.GetTime(_voice);
        return;
    }
    // The voice ended by itself, so no Stop is sent; clearing the offset makes the next Play begin
    // at 0.
    _voiceStarted = false;
    _startOffset = 0;
    _lastTime = 0;
    if (_state == State::Playing) _state = State::Stopped;
}

void AudioSource::Reattach() {
    if (!_system) return;
    // The old id belonged to the previous device, so it is overwritten rather than destroyed.
    _voice = _system->device().CreateVoice();
    _voiceStarted = false;
    // Settings go first so that the voice does not start with the wrong gain or pitch.
    PushSettings();
    Sync();
}

}  // namespace engine
