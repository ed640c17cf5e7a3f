/*
 * Opens the output device lazily, moves it on once per frame and swaps it for the silent one when
 * it fails. Calls that need a device go through device(), which runs Open() on first use; volume
 * and pause are merely stored while there is none, and Open() or UseDevice() hands them to the new
 * device. A failure is noticed in AfterDeviceCall(), and FallBackToNull() then moves the
 * registered sources over. _sources holds raw pointers, so a source must unregister before it is
 * destroyed.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/openal_audio_device.hpp"

namespace engine {

namespace {

AudioSettings g_defaultSettings;
// Set after the default output failed to open once: asking again only repeats the failure (and the
// driver's complaints on stderr) for every world a test program makes.
bool g_defaultOutputUnavailable = false;

}  // namespace

// The defaults are copied here, so a later SetDefaultSettings() does not reach this system.
AudioSystem::AudioSystem(World& world) : _world(world), _settings(g_defaultSettings) {
    _hook = _world.AddPhaseHook(FramePhase::Input, PHASE_ORDER,
                                [this] { Update(_world.time().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
    // The hook's lambda holds `this`, so it has to go before the members do.
    _world.RemovePhaseHook(_hook);
    // Sources normally go before systems; any left must not call back into us.
    for (AudioSource* s : _sources) {
        // The voice ids die with the device, and a null _system keeps the source from using this
        // object.
        s->_system = nullptr;
        s->_voice = 0;
        s->_voiceStarted = false;
    }
    _sources.clear();
}

void AudioSystem::SetDefaultSettings(const AudioSettings& settings) { g_defaultSettings = settings; }
AudioSettings AudioSystem::defaultSettings() { return g_defaultSettings; }

bool AudioSystem::Configure(const AudioSettings& settings) {
    if (_device) {
        Log::Warning(std::string("Audio: the backend is already chosen (") + audioBackendName(_device->kind()) +
                     "); the new settings are ignored");
        return false;
    }
    _settings = settings;
    return true;
}

bool AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) return false;
    if (_device) {
        Log::Warning(std::string("Audio: the backend is already chosen (") + audioBackendName(_device->kind()) +
                     "); the new device is ignored");
        return false;
    }
    _device = std::move(device);
    _device->SetListenerGain(_listenerVolume);
    if (_paused) _device->SetOutputPaused(true);
    AfterDeviceCall();
    return true;
}

void AudioSystem::Open() {
    std::string error;
    switch (_settings.backend) {
        case AudioBackend::Default:
            if (!g_defaultOutputUnavailable) {
                _device = OpenDefaultAudioDevice(error);
                if (!_device) {
                    g_defaultOutputUnavailable = true;
                    Log::Warning("Audio: " + error + "; continuing without sound");
                }
            }
            break;
        case AudioBackend::Loopback:
            _device = OpenLoopbackAudioDevice(_settings.loopbackSampleRate, _settings.loopbackChannels, error);
            if (!_device) Log::Warning("Audio: " + error + "; continuing without sound");
            break;
        case AudioBackend::Null:
            // Nothing to open: the null device made below serves this case and failed openings
            // alike.
            break;
    }
    if (!_device) _device = std::make_unique<NullAudioDevice>();
    Log::Debug("Audio: using the " + std::string(audioBackendName(_device->kind())) + " backend (" +
               _device->name() + ")");
    _device->SetListenerGain(_listenerVolume);
    if (_paused) _device->SetOutputPaused(true);
    // The two calls above may already have failed; swapping here means device() returns the
    // replacement.
    AfterDeviceCall();
}

AudioDevice& AudioSystem::device() {
    if (!_device) Open();
    return *_device;
}

AudioBackend AudioSystem::backend() { return device().kind(); }
std::string AudioSystem::deviceName() { return device().name(); }

void AudioSystem::SetListenerVolume(float volume) {
    // Tested before the clamp, since comparisons with NaN are false and it would pass through.
    if (!std::isfinite(volume)) {
        Log::Warning("Audio: listener volume must be a number; ignored");
        return;
    }
    _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_device) {
        _device->SetListenerGain(_listenerVolume);
        AfterDeviceCall();
    }
}

void AudioSystem::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    if (!_device) return;
    if (paused) {
        // _paused already has its new value when sources sync. They sync while the output runs in
        // both directions: before it is held, and after it is released.
        for (AudioSource* s : _sources) s->Sync();
        _device->SetOutputPaused(true);
    } else {
        _device->SetOutputPaused(false);
        for (AudioSource* s : _sources) s->Sync();
    }
    AfterDeviceCall();
}

bool AudioSystem::Render(std::span<float> out) {
    // This opens the device if needed, so a Render() settles the backend and a later Configure()
    // is refused.
    AudioDevice& d = device();
    if (d.kind() != AudioBackend::Loopback) {
        std::fill(out.begin(), out.end(), 0.0f);
        Log::Warning(std::string("Audio: Render needs the loopback backend, not ") + audioBackendName(d.kind()));
        return false;
    }
    bool ok = d.Render(out);
    if (!ok) std::fill(out.begin(), out.end(), 0.0f);
    // A swap here destroys the device that d refers to, so d must not be used afterwards. Polling
    // comes second so that sources ask the replacement.
    AfterDeviceCall();
    Poll();
    return ok;
}

std::vector<float> AudioSystem::Render(int frames) {
    const int channels = std::max(1, outputChannels());
    // 100 frames on 2 channels make 200 interleaved samples; a negative count makes an empty
    // buffer. A failed render is returned as zeros.
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * static_cast<size_t>(channels));
    Render(std::span<float>(out));
    return out;
}

int AudioSystem::outputChannels() { return device().outputChannels(); }
int AudioSystem::outputSampleRate() { return device().outputSampleRate(); }

void AudioSystem::Update(float deltaTime) {
    // Without a device no voice exists, so a frame does not open one.
    if (!_device) return;
    AfterDeviceCall();  // a device lost since the last frame hands over before this frame's time passes
    _device->Advance(deltaTime);
    AfterDeviceCall();
    Poll();
}

void AudioSystem::Poll() {
    // Adding or removing sources from inside this loop could invalidate its iterators.
    for (AudioSource* s : _sources) s->Poll();
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    _sources.erase(std::remove(_sources.begin(), _sources.end(), &source), _sources.end());
}

void AudioSystem::AfterDeviceCall() {
    if (_device && _device->kind() != AudioBackend::Null && _device->failed()) FallBackToNull(_device->failure());
}

void AudioSystem::FallBackToNull(const std::string& reason) {
    if (!_failureLogged) {
        _failureLogged = true;
        Log::Warning("Audio: " + reason + "; continuing without sound");
    }
    // Voices belong to the old device; each source carries its position over to a fresh voice.
    for (AudioSource* s : _sources) {
        // The position comes from the last poll, not from the failed device: a sound polled at 1.5
        // s resumes at 1.5 s. A voice that was not running keeps the offset it had.
        if (s->_voiceStarted) s->_startOffset = s->_lastTime;
        s->_voiceStarted = false;
        s->_voice = 0;
    }
    _device = std::make_unique<NullAudioDevice>();
    // A second loop, because sources can only get fresh voices once the new device is in place.
    for (AudioSource* s : _sources) s->Reattach();
}

}  // namespace engine
