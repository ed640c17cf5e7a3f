// The world's sound: picks a backend, owns the device, and brings every AudioSource's playback state up
// to date at the start of each frame (so isPlaying turns false in the first frame after a sound ended).
//
// Backends, chosen once before the first sound plays (Configure, or process-wide SetDefaultSettings):
//   Default  - OpenAL Soft on the default output; when none can be opened (no sound card), the null
//              device. After one failed attempt, later systems in the same process skip straight to null.
//   Null     - silent, keeps time with the engine clock (unscaled, pitch applied). Headless runs.
//   Loopback - OpenAL's loopback device; nothing is heard, Render() mixes the next samples. Tests.
// A backend that fails later (a device unplugged, an OpenAL error) is replaced by the null device: one
// warning in the log, and every source carries on from where it was, silently.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_device.hpp"
#include "engine/scene/world.hpp"

namespace engine {

class AudioSource;

struct AudioSettings {
    AudioBackend backend = AudioBackend::Default;
    int loopbackSampleRate = 44100;
    int loopbackChannels = 1;  // 1 or 2
};

class AudioSystem : public System {
public:
    // First in the frame, so every hook of a frame sees the same playback state.
    static constexpr int PHASE_ORDER = -1000;

    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The settings that systems created from now on start with (a headless run picks Null before it
    // builds its world; a test program may pick Loopback).
    static void SetDefaultSettings(const AudioSettings& settings);
    static AudioSettings defaultSettings();

    // Only before the device is open (before the first sound plays or the backend is asked for);
    // afterwards it changes nothing, logs a warning and returns false.
    bool Configure(const AudioSettings& settings);
    // Uses a device of the caller's making (a test double), under the same rule.
    bool UseDevice(std::unique_ptr<AudioDevice> device);
    const AudioSettings& settings() const { return _settings; }

    bool deviceOpen() const { return _device != nullptr; }
    // The backend in use, opening the device if needed (Null when Default or Loopback could not open).
    AudioBackend backend();
    std::string deviceName();

    // Scales every source (0..1).
    float listenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);
    // Holds every sound where it is, silently; sources keep reading isPlaying true and resume on unpause.
    // The window pauses audio while minimised.
    bool paused() const { return _paused; }
    void SetPaused(bool paused);

    // Loopback only: mixes the next out.size() / outputChannels() frames, then updates playback state.
    // Any other backend logs a warning, fills zeros and returns false.
    bool Render(std::span<float> out);
    std::vector<float> Render(int frames);
    int outputChannels();
    int outputSampleRate();

    // One frame: time passes for the null device, then every source learns whether it still plays.
    // The world calls it (Input phase, PHASE_ORDER); tests may call it directly.
    void Update(float deltaTime);

private:
    friend class AudioSource;

    AudioDevice& device();  // opens it on first use
    void Open();
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    // After talking to the device: a failed backend is swapped for the null device.
    void AfterDeviceCall();
    void FallBackToNull(const std::string& reason);
    void Poll();

    World& _world;
    AudioSettings _settings;
    std::unique_ptr<AudioDevice> _device;
    std::vector<AudioSource*> _sources;  // those holding a voice; each removes itself when it goes
    float _listenerVolume = 1;
    bool _paused = false;
    bool _failureLogged = false;
    int _hook = 0;
};

}  // namespace engine
