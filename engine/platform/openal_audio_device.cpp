/*
 * Plays clips through OpenAL, either on the default output or into memory on request. The two open
 * functions create a device and a context and hand them to OpenAlDevice, which owns both from then
 * on. Each voice is one OpenAL source; voices holding the same clip share one buffer, which is
 * freed when the last of them lets go. Voice methods make their context current before they call
 * OpenAL, and Check turns the first OpenAL error into a lasting failure that failed() reports.
 */
#include "engine/platform/openal_audio_device.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Takes over the device and context, so the caller must not close them after construction. Nothing
// here locks; calls must not overlap between threads.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(AudioBackend kind, ALCdevice* device, ALCcontext* context, std::string name, int channels,
                 int sampleRate)
        : _kind(kind), _device(device), _context(context), _name(std::move(name)), _channels(channels),
          _sampleRate(sampleRate) {
        // The distance model and the AL extension query act on the current context, so this one
        // has to be current first.
        MakeCurrent();
        alDistanceModel(AL_NONE);
        _directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
        _canCheckConnection = alcIsExtensionPresent(_device, "ALC_EXT_disconnect") == ALC_TRUE;
        // Extension functions are looked up at run time. Where the extension is absent the
        // pointers stay null, and SetOutputPaused tests for that.
        if (alcIsExtensionPresent(_device, "ALC_SOFT_pause_device") == ALC_TRUE) {
            _pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_device, "alcDevicePauseSOFT"));
            _resumeDevice =
                reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(_device, "alcDeviceResumeSOFT"));
        }
        if (kind == AudioBackend::Loopback)
            _render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(_device, "alcRenderSamplesSOFT"));
        // An error here does not stop construction; it shows up through failed().
        Check("setting up the context");
    }

    ~OpenAlDevice() override {
        MakeCurrent();
        // The order matters: a buffer still attached to a source cannot be deleted, so sources go
        // first, then buffers, then the context, and the device last.
        for (auto& [id, v] : _voices) alDeleteSources(1, &v.source);
        for (auto& [clip, b] : _buffers) alDeleteBuffers(1, &b.buffer);
        alGetError();
        if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    AudioBackend kind() const override { return _kind; }
    std::string name() const override { return _name; }
    int outputChannels() const override { return _channels; }
    int outputSampleRate() const override { return _sampleRate; }

    // Returns 0 on failure, a value that is free for this because ids start at 1.
    VoiceId CreateVoice() override {
        if (_failed) return 0;
        MakeCurrent();
        ALuint source = 0;
        alGenSources(1, &source);
        if (!Check("creating a source")) return 0;
        // Flat 2D sound: no position, no distance, no panning.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        // Sends left and right straight to the matching outputs, without virtual speaker mixing
        // that would alter the samples.
        if (_directChannels && _channels == 2) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        if (!Check("setting up a source")) return 0;
        VoiceId id = _nextId++;
        _voices.emplace(id, Voice{source, nullptr});
        return id;
    }

    void DestroyVoice(VoiceId voice) override {
        auto it = _voices.find(voice);
        if (it == _voices.end()) return;
        MakeCurrent();
        // Gives back the voice's use of its buffer; without this the count would stay too high and
        // the buffer would remain until the device is destroyed.
        Detach(it->second);
        alDeleteSources(1, &it->second.source);
        _voices.erase(it);
        Check("deleting a source");
    }

    void SetGain(VoiceId voice, float gain) override { SetFloat(voice, AL_GAIN, gain, "setting the volume"); }
    void SetPitch(VoiceId voice, float pitch) override { SetFloat(voice, AL_PITCH, pitch, "setting the pitch"); }

    void SetLoop(VoiceId voice, bool loop) override {
        Voice* v = Find(voice);
        if (!v) return;
        MakeCurrent();
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        Check("setting loop");
    }

    // Plays `clip` from `offset` seconds, restarting the voice if it is already playing. A voice
    // that still holds the same clip keeps its buffer, so a replay needs no upload.
    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, double offset) override {
        Voice* v = Find(voice);
        if (!v || !clip || _failed) return;
        MakeCurrent();
        // OpenAL refuses a new buffer on a playing or paused source, and an offset set while
        // playing would jump at once instead of waiting for the play call.
        alSourceStop(v->source);
        if (v->clip != clip) {
            Detach(*v);
            ALuint buffer = AcquireBuffer(clip);
            if (!buffer) return;
            // Recorded before the check, so that Detach can still give back the use counted by
            // AcquireBuffer if attaching fails.
            v->clip = clip;
            alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
            if (!Check("attaching a sound")) return;
        }
        const auto last = static_cast<long long>(clip->frameCount()) - 1;
        // Turns seconds into a frame within the clip: 0.5 s at 44100 Hz is frame 22050, a negative
        // offset gives 0, and one past the end gives the last frame.
        const auto frame = std::clamp(std::llround(offset * clip->sampleRate()), 0LL, last);
        alSourcei(v->source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
        alSourcePlay(v->source);
        Check("starting a sound");
    }

    void Stop(VoiceId voice) override {
        Voice* v = Find(voice);
        if (!v) return;
        MakeCurrent();
        // The buffer stays attached, ready for the next Start with the same clip.
        alSourceStop(v->source);
        Check("stopping a sound");
    }

    bool IsPlaying(VoiceId voice) override {
        Voice* v = Find(voice);
        if (!v || _failed) return false;
        MakeCurrent();
        ALint state = AL_STOPPED;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        if (!Check("reading a source's state")) return false;
        // A paused source has not finished, so it counts as playing.
        return state == AL_PLAYING || state == AL_PAUSED;
    }

    double GetTime(VoiceId voice) override {
        Voice* v = Find(voice);
        if (!v || !v->clip || _failed) return 0;
        MakeCurrent();
        ALint state = AL_STOPPED, frame = 0;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        alGetSourcei(v->source, AL_SAMPLE_OFFSET, &frame);
        if (!Check("reading a source's position")) return 0;
        if (state != AL_PLAYING && state != AL_PAUSED) return 0;
        // This is the place in the clip, not the time elapsed: frame 22050 at 44100 Hz is 0.5 s,
        // whatever the pitch.
        return static_cast<double>(frame) / v->clip->sampleRate();
    }

    void SetListenerGain(float gain) override {
        MakeCurrent();
        alListenerf(AL_GAIN, gain);
        Check("setting the listener volume");
    }

    void SetOutputPaused(bool paused) override {
        // A loopback device advances only when Render asks for samples, so there is nothing to
        // pause.
        if (!_pauseDevice || !_resumeDevice || _kind == AudioBackend::Loopback) return;
        if (paused)
            _pauseDevice(_device);
        else
            _resumeDevice(_device);
    }

    bool Render(std::span<float> out) override {
        // `_render` is set for loopback only, so other devices return false. Samples are
        // interleaved and OpenAL counts frames: 1024 floats at two channels are 512 frames, and a
        // size that would split a frame is refused.
        if (!_render || _failed || out.size() % static_cast<size_t>(_channels) != 0) return false;
        MakeCurrent();
        _render(_device, out.data(), static_cast<ALCsizei>(out.size() / static_cast<size_t>(_channels)));
        return alcGetError(_device) == ALC_NO_ERROR;
    }

    // Besides reporting errors caught earlier, this asks whether the output is still connected, so
    // an unplugged device is noticed only when this is called. After a failure the question is not
    // asked again.
    bool failed() override {
        if (!_failed && _canCheckConnection && _kind == AudioBackend::Default) {
            ALCint connected = ALC_TRUE;
            alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
            if (connected == ALC_FALSE) Fail("the output device was disconnected");
        }
        return _failed;
    }
    std::string failure() const override { return _failure; }

private:
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;  // what the source's buffer holds
    };
    struct Buffer {
        ALuint buffer = 0;
        // Counts voices that hold the buffer, including stopped ones.
        int users = 0;
    };

    void MakeCurrent() {
        // Several worlds (tests) may each hold a device; OpenAL has one current context per process.
        if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
    }

    // Keeps the first message, since later errors may merely follow from it. `_failed` is never
    // cleared.
    void Fail(std::string what) {
        if (_failed) return;
        _failed = true;
        _failure = std::move(what);
    }

    // Reading the error also clears it, so an error left by an earlier unchecked call is reported
    // under this `what`.
    bool Check(const char* what) {
        ALenum code = alGetError();
        if (code == AL_NO_ERROR) return true;
        const ALchar* text = alGetString(code);
        Fail(std::string("OpenAL error while ") + what + ": " + (text ? text : "unknown"));
        return false;
    }

    // Null for an id that was never given out or is already destroyed; callers treat that as
    // nothing to do. The pointer stays valid while other voices are added, until this voice is
    // erased.
    Voice* Find(VoiceId voice) {
        auto it = _voices.find(voice);
        return it == _voices.end() ? nullptr : &it->second;
    }

    void SetFloat(VoiceId voice, ALenum parameter, float value, const char* what) {
        Voice* v = Find(voice);
        if (!v) return;
        MakeCurrent();
        alSourcef(v->source, parameter, value);
        Check(what);
    }

    // The buffer holding `clip` in the output's channel count, uploaded on first use.
    ALuint AcquireBuffer(const std::shared_ptr<const AudioClip>& clip) {
        // Each successful call counts one more user, which Detach later gives back.
        auto it = _buffers.find(clip.get());
        if (it != _buffers.end()) {
            ++it->second.users;
            return it->second.buffer;
        }
        std::vector<std::int16_t> converted;
        std::span<const std::int16_t> data = clip->samples();
        const size_t frames = clip->frameCount();
        if (clip->channels() == 1 && _channels == 2) {
            // Each mono sample is written twice: 5, 7 becomes 5, 5, 7, 7.
            converted.resize(frames * 2);
            for (size_t i = 0; i < frames; ++i) converted[2 * i] = converted[2 * i + 1] = data[i];
            data = converted;
        } else if (clip->channels() == 2 && _channels == 1) {
            converted.resize(frames);
            // Added as int because 16 bits would overflow: 30000 and 20000 give 25000.
            for (size_t i = 0; i < frames; ++i)
                converted[i] = static_cast<std::int16_t>((int{data[2 * i]} + int{data[2 * i + 1]}) / 2);
            data = converted;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (!Check("creating a buffer")) return 0;
        // OpenAL copies the samples, so `converted` may go away afterwards.
        alBufferData(buffer, _channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size_bytes()), clip->sampleRate());
        if (!Check("uploading a sound")) {
            // Nothing refers to this buffer yet. An error from deleting it is cleared so that it
            // cannot surface in a later Check.
            alDeleteBuffers(1, &buffer);
            alGetError();
            return 0;
        }
        // The address works as a key because a voice using the buffer also keeps the clip alive,
        // so no other clip can take that address while the entry exists.
        _buffers.emplace(clip.get(), Buffer{buffer, 1});
        return buffer;
    }

    // Stops the source and lets go of its buffer; the buffer goes when no source uses it.
    void Detach(Voice& v) {
        if (!v.clip) return;
        // The source is stopped and its buffer unset before the count drops, since OpenAL will not
        // delete a buffer that is in use.
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        auto it = _buffers.find(v.clip.get());
        if (it != _buffers.end() && --it->second.users <= 0) {
            alDeleteBuffers(1, &it->second.buffer);
            _buffers.erase(it);
        }
        // Reset only now, because the lookup above needs the clip's address.
        v.clip = nullptr;
        Check("releasing a sound");
    }

    AudioBackend _kind;
    ALCdevice* _device;
    ALCcontext* _context;
    std::string _name;
    int _channels;
    int _sampleRate;
    bool _directChannels = false;
    bool _canCheckConnection = false;
    LPALCDEVICEPAUSESOFT _pauseDevice = nullptr;
    LPALCDEVICERESUMESOFT _resumeDevice = nullptr;
    LPALCRENDERSAMPLESSOFT _render = nullptr;
    bool _failed = false;
    std::string _failure;
    std::unordered_map<VoiceId, Voice> _voices;
    // Counts up without reusing ids, so the id of a destroyed voice does not come to mean a newer
    // one.
    VoiceId _nextId = 1;
    std::unordered_map<const AudioClip*, Buffer> _buffers;
};

}  // namespace

// Sets `error` on both null returns. Until OpenAlDevice takes over, the device has to be closed
// here by hand.
std::unique_ptr<AudioDevice> OpenDefaultAudioDevice(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        error = "the audio output device refused a context";
        alcCloseDevice(device);
        return nullptr;
    }
    const ALCchar* name = nullptr;
    if (alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE)
        name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    if (!name) name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    ALCint frequency = 0;
    // No rate was requested, so the device is asked which one it uses. The channel count is given
    // as 2, which makes AcquireBuffer turn mono clips into stereo.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    return std::make_unique<OpenAlDevice>(AudioBackend::Default, device, context, name ? name : "OpenAL", 2,
                                          frequency);
}

std::unique_ptr<AudioDevice> OpenLoopbackAudioDevice(int sampleRate, int channels, std::string& error) {
    if (channels != 1 && channels != 2) {
        error = "loopback output must have 1 or 2 channels, not " + std::to_string(channels);
        return nullptr;
    }
    // Asked with a null device, because the functions found here are needed to open one.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        error = "this OpenAL has no loopback device (ALC_SOFT_loopback)";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    if (!open || !supported) {
        error = "the OpenAL loopback functions are missing";
        return nullptr;
    }
    ALCdevice* device = open(nullptr);
    if (!device) {
        error = "the OpenAL loopback device could not be opened";
        return nullptr;
    }
    // One layout value serves both the format test and the context attributes, so what was tested
    // is what gets requested.
    const ALCint layout = channels == 2 ? ALC_STEREO_SOFT : ALC_MONO_SOFT;
    if (supported(device, sampleRate, layout, ALC_FLOAT_SOFT) != ALC_TRUE) {
        error = "the OpenAL loopback device cannot render " + std::to_string(sampleRate) + " Hz float output";
        alcCloseDevice(device);
        return nullptr;
    }
    // Keys and values in pairs. HRTF is turned off because its filtering would change the samples.
    std::vector<ALCint> attributes{ALC_FORMAT_CHANNELS_SOFT, layout, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE};
    // The limiter would also change loud samples; its key is added only where the device knows it.
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE) {
        attributes.push_back(ALC_OUTPUT_LIMITER_SOFT);
        attributes.push_back(ALC_FALSE);
    }
    // The zero ends the list, so it must come after the optional pair.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        error = "the OpenAL loopback device refused a context";
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(AudioBackend::Loopback, device, context, "loopback", channels,
                                          sampleRate);
}

}  // namespace engine
