// AudioManager::SoundController: one pooled source, the sound bound to it, fades and movement sounds.
#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "game/audio/audio_manager.hpp"

namespace Game::Managers {

namespace {

// The tweening module's default curve, so a fade here looks like any other tween of the game.
float EaseOutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

// Sixty frames of 1/60 s may sum to a hair under a second; such a fade is done.
constexpr float FADE_END_TOLERANCE = 1e-4f;

}  // namespace

using SoundController = AudioManager::SoundController;

SoundController::SoundController(engine::AudioSource& source) : _source(&source) {}

void SoundController::SetAudioData(const Data::AudioRecordData& data) {
    _data = data;
    if (auto* s = source()) s->SetClip(data.clip.shared());
    _state = State::Busy;
}

void SoundController::Reset() {
    if (auto* s = source()) {
        s->Stop();
        s->SetVolume(1);
        s->SetLoop(false);
        s->SetPitch(1);
        s->SetClip(nullptr);
    }
    _data.reset();
    _playOnMove = false;
    _resetOnMoveComplete = false;
    // A reused controller must not carry the last user's movement over: the next movement sound
    // would start audible before anything has moved.
    _targetMoveSpeed = 0;
    _currentMoveSpeed = 0;
    _startMoveSpeed = 0;
    _speedTimer = 0;
    // Nor may a fade of the last sound go on moving the next one's volume.
    _fadeActive = false;
    _state = State::Idle;
}

bool SoundController::CanUnlink() const { return _data && !_data->global; }

void SoundController::Play() {
    if (auto* s = source()) s->Play();
}
void SoundController::Pause() {
    if (auto* s = source()) s->Pause();
}
void SoundController::UnPause() {
    if (auto* s = source()) s->UnPause();
}
void SoundController::Stop() {
    if (auto* s = source()) s->Stop();
}
void SoundController::SetVolume(float volume) {
    if (auto* s = source()) s->SetVolume(volume);
}
void SoundController::SetPitch(float pitch) {
    if (auto* s = source()) s->SetPitch(pitch);
}
void SoundController::SetLoop(bool loop) {
    if (auto* s = source()) s->SetLoop(loop);
}
void SoundController::SetMute(bool mute) {
    if (auto* s = source()) s->SetMute(mute);
}

const std::string& SoundController::GetName() const {
    static const std::string none;
    return _data ? _data->name : none;
}

void SoundController::SetMoveSpeed(float speed) {
    if (!std::isfinite(speed)) {
        engine::Log::Warning("SoundController '" + GetName() + "': move speed must be a number; ignored");
        return;
    }
    _targetMoveSpeed = speed;
    _speedTimer = 0;
    _startMoveSpeed = _currentMoveSpeed;
}

void SoundController::Fade(float volume, float time) {
    if (!std::isfinite(volume) || !std::isfinite(time)) {
        engine::Log::Warning("SoundController '" + GetName() + "': fade volume and time must be numbers; ignored");
        return;
    }
    auto* s = source();
    if (!s) return;
    _fadeActive = false;  // a running fade stops where it is, without jumping to its end
    if (time <= 0) {
        s->SetVolume(volume);
        return;
    }
    _fadeFrom = s->volume();
    _fadeTo = std::clamp(volume, 0.0f, 1.0f);
    _fadeTime = time;
    _fadeElapsed = 0;
    _fadeActive = true;
}

void SoundController::AdvanceFade(float deltaTime) {
    if (!_fadeActive) return;
    auto* s = source();
    if (!s) {
        _fadeActive = false;
        return;
    }
    _fadeElapsed += deltaTime;
    if (_fadeElapsed + FADE_END_TOLERANCE * _fadeTime >= _fadeTime) {
        s->SetVolume(_fadeTo);
        _fadeActive = false;
        return;
    }
    s->SetVolume(_fadeFrom + (_fadeTo - _fadeFrom) * EaseOutQuad(_fadeElapsed / _fadeTime));
}

void SoundController::Update(float deltaTime) {
    AdvanceFade(deltaTime);
    if (_state != State::Busy) return;
    auto* s = source();
    if (!s) return;
    if (!_playOnMove) {
        // Ended or stopped: back to the pool. A paused sound stays bound until it is resumed or stopped.
        if (!s->isPlaying() && !s->isPaused()) Reset();
        return;
    }
    UpdateMovement(deltaTime);
}

// The volume approaches the last reported speed for 0.25 s (the timer runs at twice the frame time),
// then the target falls back to 0 and the volume decays (the timer runs at four times the frame
// time, so without new reports the volume about halves every 0.125 s). A silent movement sound is
// stopped, and released when its object asked for that.
void SoundController::UpdateMovement(float deltaTime) {
    auto* s = source();
    _speedTimer += (_targetMoveSpeed > 0 ? 2.0f : 4.0f) * deltaTime;
    const float t = std::clamp(_speedTimer, 0.0f, 1.0f);
    _currentMoveSpeed = _startMoveSpeed + (_targetMoveSpeed - _startMoveSpeed) * t;
    s->SetVolume(std::clamp(_currentMoveSpeed, 0.0f, 1.0f));
    s->SetPitch(MOVE_PITCH);
    if (!s->isPlaying()) {
        s->Play();
    } else if (_currentMoveSpeed <= 0) {
        s->Stop();
        if (_resetOnMoveComplete) {
            Reset();
            return;
        }
    }
    if (_speedTimer >= 0.5f) {
        _targetMoveSpeed = 0;
        _speedTimer = 0;
        _startMoveSpeed = _currentMoveSpeed;
    }
}

}  // namespace Game::Managers
