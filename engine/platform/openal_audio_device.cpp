/*
 * Plays game sounds through OpenAL, either on the system's default output or mixed into memory
 * when asked. The two functions at the end open a device and a context and hand both to one class,
 * which works on voices found by id. A clip held whole is uploaded once and its buffer shared by
 * the voices that use it, while a streamed clip passes through a short queue of buffers private to
 * its voice. That queue is refilled from Advance and before a loopback render, so a streamed voice
 * needs regular calls to keep sounding. The first error is kept and marks the device as failed,
 * after which no voice is created or started.
 */
#include "engine/platform/openal_audio_device.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Takes over the device and context it is given and closes both in its destructor, so whoever
// opened them must not close them afterwards. A call with an unknown voice id does nothing, or
// answers 0 or false.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(AudioBackend kind, ALCdevice* device, ALCcontext* context, std::string name, int channels,
                 int sampleRate)
        : _kind(kind), _device(device), _context(context), _name(std::move(name)), _channels(channels),
          _sampleRate(sampleRate) {
        MakeCurrent();
        // Turns off distance attenuation for the whole context, so only gains decide how loud a
        // voice is.
        alDistanceModel(AL_NONE);
        // This query asks the current context, so it has to come after MakeCurrent. The alc
        // queries below name their device instead.
        _directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
        _canCheckConnection = alcIsExtensionPresent(_device, "ALC_EXT_disconnect") == ALC_TRUE;
        // Without the extension both pointers stay null, and SetOutputPaused then does nothing.
        if (alcIsExtensionPresent(_device, "ALC_SOFT_pause_device") == ALC_TRUE) {
            _pauseDevice = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(_device, "alcDevicePauseSOFT"));
            _resumeDevice =
                reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(_device, "alcDeviceResumeSOFT"));
        }
        // Left null for the default output, which is how Render comes to refuse there.
        if (kind == AudioBackend::Loopback)
            _render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(_device, "alcRenderSamplesSOFT"));
        // The constructor does not throw on an OpenAL error; the caller learns of it through
        // failed().
        Check("setting up the context");
    }

    ~OpenAlDevice() override {
        // The deletions below act on the current context, which may belong to another device.
        MakeCurrent();
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // holds. The shared buffers therefore wait until this loop has removed the sources.
        for (auto& [id, v] : _voices) {
            alDeleteSources(1, &v.source);
            if (!v.queue.empty()) alDeleteBuffers(static_cast<ALsizei>(v.queue.size()), v.queue.data());
        }
        for (auto& [clip, b] : _buffers) alDeleteBuffers(1, &b.buffer);
        alGetError();
        // A context must not be current while it is destroyed.
        if (alcGetCurrentContext() == _context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    AudioBackend kind() const override { return _kind; }
    std::string name() const override { return _name; }
    int outputChannels() const override { return _channels; }
    int outputSampleRate() const override { return _sampleRate; }

    VoiceId CreateVoice() override {
        // 0 can stand for "no voice" because ids start at 1.
        if (_failed) return 0;
        MakeCurrent();
        ALuint source = 0;
        alGenSources(1, &source);
        if (!Check("creating a source")) return 0;
        // Flat 2D sound: no position, no distance, no panning.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        // Sends left and right straight to the matching outputs instead of through virtual
        // speakers. The buffers are stereo here because clips are converted to the output's
        // channel count.
        if (_directChannels && _channels == 2) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        if (!Check("setting up a source")) return 0;
        VoiceId id = _nextId++;
        Voice v;
        v.source = source;
        _voices.emplace(id, std::move(v));
        return id;
    }

    void DestroyVoice(VoiceId voice) override {
        auto it = _voices.find(voice);
        if (it == _voices.end()) return;
        MakeCurrent();
        // Needs the source to exist still: it takes the buffer off the source, then gives up the
        // voice's share of it or deletes the stream's own buffers.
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
        // Kept for streams too, since FillBuffer reads it at each refill. A change therefore
        // reaches only buffers filled later, and up to two seconds already queued play on as they
        // were.
        v->loop = loop;
        if (v->stream) return;  // a streamed voice loops by reading its clip again
        MakeCurrent();
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        Check("setting loop");
    }

    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, double offset) override {
        Voice* v = Find(voice);
        if (!v || !clip || _failed) return;
        MakeCurrent();
        // A source's buffer cannot be changed while it plays, so it is stopped before any of the
        // paths below.
        alSourceStop(v->source);
        if (clip->streamed()) {
            StartStream(*v, clip, offset);
            return;
        }
        // The voice last played a stream; its queue and reader must go before a whole buffer can
        // be attached.
        if (v->stream) Detach(*v);
        // Starting the same clip again keeps the attached buffer. Calling AcquireBuffer again
        // would count this voice twice, and the buffer would then outlive its last user.
        if (v->clip != clip) {
            Detach(*v);
            ALuint buffer = AcquireBuffer(clip);
            if (!buffer) return;
            // Set only once the buffer has been acquired, because Detach gives back one share
            // whenever a clip is set.
            v->clip = clip;
            alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
            if (!Check("attaching a sound")) return;
        }
        alSourcei(v->source, AL_LOOPING, v->loop ? AL_TRUE : AL_FALSE);
        const auto last = static_cast<long long>(clip->frameCount()) - 1;
        // Seconds become a frame inside the clip. At 44100 Hz an offset of 0.5 gives frame 22050;
        // in a clip of 10000 frames that is cut to 9999, and a negative offset becomes 0.
        const auto frame = std::clamp(std::llround(offset * clip->sampleRate()), 0LL, last);
        // On a stopped source the offset is held until the next play, so it is set before
        // alSourcePlay.
        alSourcei(v->source, AL_SAMPLE_OFFSET, static_cast<ALint>(frame));
        alSourcePlay(v->source);
        Check("starting a sound");
    }

    // Streamed voices are refilled as time passes (the system advances every frame) and before
    // a loopback render.
    void Advance(double) override { PumpStreams(); }

    void Stop(VoiceId voice) override {
        Voice* v = Find(voice);
        if (!v) return;
        MakeCurrent();
        alSourceStop(v->source);
        // Keeps PumpStreams from refilling and restarting the source. The reader and its buffers
        // stay, so starting the same clip again can reuse them.
        v->streaming = false;
        Check("stopping a sound");
    }

    bool IsPlaying(VoiceId voice) override {
        Voice* v = Find(voice);
        if (!v || _failed) return false;
        MakeCurrent();
        ALint state = AL_STOPPED;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        if (!Check("reading a source's state")) return false;
        // A stream that ran dry for a moment (a long frame) is still playing: the next pump restarts it.
        if (v->stream) return v->streaming && (state == AL_PLAYING || state == AL_PAUSED || !v->queuedFrames.empty());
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
        if (v->stream) {
            // A stream that was stopped or has played out has no position, so it answers 0 just as
            // a stopped whole clip does.
            if (!v->streaming || v->queuedFrames.empty()) return 0;
            // OpenAL counts the offset from the start of the queue, so the clip position is that
            // offset added to where the oldest buffer began. In a looping clip of 100000 frames, a
            // queue start of 90000 and an offset of 20000 give 110000, which wraps to frame 10000.
            const size_t at = (v->queueStart + static_cast<size_t>(std::max(frame, 0))) % v->clip->frameCount();
            return static_cast<double>(at) / v->clip->sampleRate();
        }
        if (state != AL_PLAYING && state != AL_PAUSED) return 0;
        return static_cast<double>(frame) / v->clip->sampleRate();
    }

    void SetListenerGain(float gain) override {
        MakeCurrent();
        // The listener belongs to the context, so this scales the voices of this device and of no
        // other.
        alListenerf(AL_GAIN, gain);
        Check("setting the listener volume");
    }

    void SetOutputPaused(bool paused) override {
        // A loopback device has no running output to pause; it mixes only when Render is called.
        if (!_pauseDevice || !_resumeDevice || _kind == AudioBackend::Loopback) return;
        if (paused)
            _pauseDevice(_device);
        else
            _resumeDevice(_device);
    }

    bool Render(std::span<float> out) override {
        // The span holds interleaved samples and must be a whole number of frames: with two
        // channels 512 floats are 256 frames, while 511 are refused.
        if (!_render || _failed || out.size() % static_cast<size_t>(_channels) != 0) return false;
        MakeCurrent();
        // Streams are topped up once per call, so at pitch 1 a streamed voice can supply at most
        // its four half-second buffers to one render.
        PumpStreams();
        _render(_device, out.data(), static_cast<ALCsizei>(out.size() / static_cast<size_t>(_channels)));
        // Rendering is a device call, so its error is read from the device and not through Check.
        // It makes this call answer false but does not mark the device as failed.
        return alcGetError(_device) == ALC_NO_ERROR;
    }

    bool failed() override {
        // More than a getter: while nothing has failed it asks whether the default output is still
        // connected, so a lost device is noticed by calling this.
        if (!_failed && _canCheckConnection && _kind == AudioBackend::Default) {
            ALCint connected = ALC_TRUE;
            alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
            if (connected == ALC_FALSE) Fail("the output device was disconnected");
        }
        return _failed;
    }
    std::string failure() const override { return _failure; }

private:
    // A streamed clip plays through a few short buffers queued on its source, refilled as they finish.
    static constexpr int STREAM_BUFFERS = 4;
    // With four buffers this puts at most two seconds ahead of the listener. At 44100 Hz one
    // buffer takes 22050 frames. Larger values survive longer gaps between pumps but delay the
    // effect of SetLoop.
    static constexpr double STREAM_BUFFER_SECONDS = 0.5;

    // A voice is in one of two states: with `stream` null, a set `clip` stands for one share of an
    // entry in _buffers; with `stream` set, the voice owns the buffers in `queue` alone. Go
    // through Detach to leave either state, or the share or the buffers are not given back.
    struct Voice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> clip;  // what the source's buffer holds (or streams)
        bool loop = false;
        // Streamed clips only.
        std::unique_ptr<AudioStream> stream;
        std::vector<ALuint> queue;           // its buffers
        // Mirrors the source's own queue, so both must change together. It is shorter than `queue`
        // when the clip ended before the buffers were filled.
        std::vector<size_t> queuedFrames;    // frames of each buffer on the source, oldest first
        size_t queueStart = 0;               // the clip frame at which the oldest queued buffer starts
        size_t nextFrame = 0;                // the clip frame the reader gives next
        bool streaming = false;              // started and neither stopped nor at the end
    };
    // A whole clip's uploaded buffer and the number of voices holding it; Detach removes the entry
    // when that number reaches 0.
    struct Buffer {
        ALuint buffer = 0;
        int users = 0;
    };

    void MakeCurrent() {
        // Several worlds (tests) may each hold a device; OpenAL has one current context per process.
        if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
    }

    void Fail(std::string what) {
        // The first failure is kept, as later ones are often its consequences. Nothing resets the
        // flag, so a failed device stays failed.
        if (_failed) return;
        _failed = true;
        _failure = std::move(what);
    }

    bool Check(const char* what) {
        // Reading the error also clears it. An error left by an earlier unchecked call on this
        // context is reported here under this `what`, so check close to the call that may fail.
        ALenum code = alGetError();
        if (code == AL_NO_ERROR) return true;
        const ALchar* text = alGetString(code);
        Fail(std::string("OpenAL error while ") + what + ": " + (text ? text : "unknown"));
        return false;
    }

    Voice* Find(VoiceId voice) {
        // The pointer stays good when other voices are added, since unordered_map does not move
        // its elements; it ends when this voice is erased.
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
        // The clip's address can serve as the key because the voices sharing an entry also hold
        // the clip, so the address is not reused while the entry lasts.
        auto it = _buffers.find(clip.get());
        if (it != _buffers.end()) {
            ++it->second.users;
            return it->second.buffer;
        }
        std::vector<std::int16_t> converted;
        std::span<const std::int16_t> data = clip->samples();
        const size_t frames = clip->frameCount();
        if (clip->channels() == 1 && _channels == 2) {
            converted.resize(frames * 2);
            for (size_t i = 0; i < frames; ++i) converted[2 * i] = converted[2 * i + 1] = data[i];
            data = converted;
        } else if (clip->channels() == 2 && _channels == 1) {
            converted.resize(frames);
            // The sum is made in int because it can leave the 16-bit range: 30000 and 20000 add to
            // 50000, and half of that, 25000, fits again.
            for (size_t i = 0; i < frames; ++i)
                converted[i] = static_cast<std::int16_t>((int{data[2 * i]} + int{data[2 * i + 1]}) / 2);
            data = converted;
        }
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        if (!Check("creating a buffer")) return 0;
        // OpenAL copies the samples, so `converted` may end with this call. The rate given is the
        // clip's own, and OpenAL resamples when the output differs.
        alBufferData(buffer, _channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size_bytes()), clip->sampleRate());
        if (!Check("uploading a sound")) {
            alDeleteBuffers(1, &buffer);
            alGetError();
            return 0;
        }
        // The count starts at 1 for the voice that asked, and each buffer handed out is matched by
        // one Detach.
        _buffers.emplace(clip.get(), Buffer{buffer, 1});
        return buffer;
    }

    // Reads up to one buffer of the stream (round to the start when looping) in the output's
    // channel count into `buffer`; the frames read (0 at the end of a clip that does not loop).
    size_t FillBuffer(Voice& v, ALuint buffer) {
        const AudioClip& clip = *v.clip;
        const size_t want = static_cast<size_t>(STREAM_BUFFER_SECONDS * clip.sampleRate());
        const size_t channels = static_cast<size_t>(clip.channels());
        // The scratch vectors are members so that their memory is reused from one refill to the
        // next.
        _streamScratch.resize(want * channels);
        size_t got = 0;
        bool rewound = false;
        // A short read is taken as the end of the clip. For a looping clip of 30000 frames and
        // `want` 22050, the second buffer reads 7950 frames, seeks to 0 and reads 14100 more,
        // leaving nextFrame at 14100. A looping clip of 10000 frames gives a buffer of 20000,
        // because only one rewind is allowed.
        while (got < want) {
            const size_t n = v.stream->Read(std::span<std::int16_t>(_streamScratch.data() + got * channels, (want - got) * channels));
            got += n;
            v.nextFrame += n;
            if (got == want) break;
            // The end (or damaged data): round again when looping, once per buffer at most.
            if (!v.loop || rewound || !v.stream->Seek(0)) break;
            rewound = true;
            v.nextFrame = 0;
        }
        // Nothing was uploaded, so the caller must leave this buffer off the queue.
        if (got == 0) return 0;
        std::span<const std::int16_t> data(_streamScratch.data(), got * channels);
        std::vector<std::int16_t>& converted = _streamConverted;
        if (clip.channels() == 1 && _channels == 2) {
            converted.resize(got * 2);
            for (size_t i = 0; i < got; ++i) converted[2 * i] = converted[2 * i + 1] = data[i];
            data = converted;
        } else if (clip.channels() == 2 && _channels == 1) {
            converted.resize(got);
            for (size_t i = 0; i < got; ++i)
                converted[i] = static_cast<std::int16_t>((int{data[2 * i]} + int{data[2 * i + 1]}) / 2);
            data = converted;
        }
        alBufferData(buffer, _channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size_bytes()), clip.sampleRate());
        return got;
    }

    void StartStream(Voice& v, const std::shared_ptr<const AudioClip>& clip, double offset) {
        // The same clip keeps its open reader and buffers and only seeks; anything else is
        // released first.
        if (v.clip != clip || !v.stream) {
            Detach(v);
            v.stream = clip->OpenStream();
            if (!v.stream) {
                Fail("cannot open the stream of '" + clip->name() + "'");
                return;
            }
            v.clip = clip;
            v.queue.resize(STREAM_BUFFERS);
            alGenBuffers(STREAM_BUFFERS, v.queue.data());
            if (!Check("creating stream buffers")) return;
        }
        alSourceStop(v.source);
        // Looping on the source would repeat the queued buffers and never report them as
        // processed, so refilling would stop.
        alSourcei(v.source, AL_LOOPING, AL_FALSE);
        alSourcei(v.source, AL_BUFFER, 0);  // empties the queue
        v.queuedFrames.clear();
        const auto last = static_cast<long long>(clip->frameCount()) - 1;
        const auto frame = static_cast<size_t>(std::clamp(std::llround(offset * clip->sampleRate()), 0LL, last));
        if (!v.stream->Seek(frame)) {
            Fail("cannot seek in '" + clip->name() + "'");
            return;
        }
        // Reading and playing start at the same frame; afterwards nextFrame runs ahead by what is
        // queued.
        v.nextFrame = v.queueStart = frame;
        for (ALuint buffer : v.queue) {
            const size_t got = FillBuffer(v, buffer);
            // The clip ended before the queue was full. The unused buffers remain in v.queue,
            // where Detach finds them for deletion.
            if (got == 0) break;
            alSourceQueueBuffers(v.source, 1, &buffer);
            v.queuedFrames.push_back(got);
        }
        v.streaming = !v.queuedFrames.empty();
        if (v.streaming) alSourcePlay(v.source);
        Check("starting a stream");
    }

    void PumpStreams() {
        for (auto& [id, v] : _voices) {
            if (!v.stream || !v.streaming) continue;
            ALint processed = 0, state = AL_STOPPED;
            alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
            for (ALint i = 0; i < processed && !v.queuedFrames.empty(); ++i) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(v.source, 1, &buffer);
                // The next buffer starts where the finished one ended, wrapped at the clip's end.
                // With 30000 frames and buffers of 22050 the start goes from 0 to 22050, then
                // 44100 wraps to 14100.
                v.queueStart = (v.queueStart + v.queuedFrames.front()) % v.clip->frameCount();
                v.queuedFrames.erase(v.queuedFrames.begin());
                const size_t got = FillBuffer(v, buffer);
                // The clip has no more to give, but buffers queued earlier still play, so the
                // stream is not ended here.
                if (got == 0) continue;
                alSourceQueueBuffers(v.source, 1, &buffer);
                v.queuedFrames.push_back(got);
            }
            // Read after the refill: the finished buffers have been taken off by then, so
            // restarting a stopped source begins with sound not yet heard.
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (v.queuedFrames.empty()) v.streaming = false;  // played to its end
            else if (state == AL_STOPPED) alSourcePlay(v.source);  // ran dry: carry on
            Check("refilling a stream");
        }
    }

    // Stops the source and lets go of its buffer; the buffer goes when no source uses it.
    void Detach(Voice& v) {
        if (v.stream) {
            alSourceStop(v.source);
            // Empties the source's queue, without which the buffers could not be deleted.
            alSourcei(v.source, AL_BUFFER, 0);
            if (!v.queue.empty()) alDeleteBuffers(static_cast<ALsizei>(v.queue.size()), v.queue.data());
            v.queue.clear();
            v.queuedFrames.clear();
            v.stream.reset();
            v.streaming = false;
            v.clip = nullptr;
            Check("releasing a stream");
            return;
        }
        if (!v.clip) return;
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        auto it = _buffers.find(v.clip.get());
        // Other voices may still play this clip, so the buffer is deleted only with its last
        // share.
        if (it != _buffers.end() && --it->second.users <= 0) {
            alDeleteBuffers(1, &it->second.buffer);
            _buffers.erase(it);
        }
        // Cleared only now, because the lookup above needs the address and this may be the last
        // reference to the clip.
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
    // Counts up and does not reuse ids, so the id of a destroyed voice does not reach a newer one.
    VoiceId _nextId = 1;
    std::unordered_map<const AudioClip*, Buffer> _buffers;
    std::vector<std::int16_t> _streamScratch, _streamConverted;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenDefaultAudioDevice(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device could be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        error = "the audio output device refused a context";
        // No OpenAlDevice owns the device yet, so it has to be closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    const ALCchar* name = nullptr;
    if (alcIsExtensionPresent(device, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE)
        name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    // The fuller name needs the extension; this older query is the fallback.
    if (!name) name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    ALCint frequency = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    // Two channels are declared whatever the hardware has: clips are converted to stereo and
    // OpenAL mixes that to the real output.
    return std::make_unique<OpenAlDevice>(AudioBackend::Default, device, context, name ? name : "OpenAL", 2,
                                          frequency);
}

std::unique_ptr<AudioDevice> OpenLoopbackAudioDevice(int sampleRate, int channels, std::string& error) {
    if (channels != 1 && channels != 2) {
        error = "loopback output must have 1 or 2 channels, not " + std::to_string(channels);
        return nullptr;
    }
    // The null device asks about the library itself, since no device is open yet.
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
    const ALCint layout = channels == 2 ? ALC_STEREO_SOFT : ALC_MONO_SOFT;
    if (supported(device, sampleRate, layout, ALC_FLOAT_SOFT) != ALC_TRUE) {
        error = "the OpenAL loopback device cannot render " + std::to_string(sampleRate) + " Hz float output";
        alcCloseDevice(device);
        return nullptr;
    }
    // Pairs of name and value, ended by the 0 pushed below. HRTF is turned off because its
    // filtering would alter the samples.
    std::vector<ALCint> attributes{ALC_FORMAT_CHANNELS_SOFT, layout, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE};
    // The limiter would turn down a loud mix, so it is switched off where the library knows the
    // attribute.
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE) {
        attributes.push_back(ALC_OUTPUT_LIMITER_SOFT);
        attributes.push_back(ALC_FALSE);
    }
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
