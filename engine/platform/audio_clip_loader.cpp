// Sound files through libsndfile: decoding from memory (so files and packaged assets take one path)
// and encoding for the build-time sound tools.
#include "engine/audio/audio_clip_loader.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// Files larger than this are refused before reading (no sound of ours comes close).
constexpr size_t MAX_FILE_BYTES = size_t{512} << 20;
constexpr sf_count_t READ_CHUNK_FRAMES = 4096;

// The user data behind the libsndfile callbacks below: a view of the encoded bytes and a read
// position. It owns nothing, so both the bytes and this object must outlive the decoder that uses
// them.
struct MemoryReader {
    std::span<const std::byte> bytes;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size()); }

// Seeking past the end stops at the end, while a target before the start fails and leaves the
// position alone. With 100 bytes and position 40, SEEK_CUR by 80 lands on 100, and by -50 returns
// -1.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    const sf_count_t size = static_cast<sf_count_t>(r->bytes.size());
    sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r->position : size;
    sf_count_t target = base + offset;
    if (target < 0) return -1;
    r->position = std::min(target, size);
    return r->position;
}

sf_count_t MemoryRead(void* destination, sf_count_t count, void* user) {
    auto* r = static_cast<MemoryReader*>(user);
    const sf_count_t size = static_cast<sf_count_t>(r->bytes.size());
    // Limits the copy to what is left: at position 90 of 100, a request for 64 bytes yields 10. A
    // negative count becomes 0, so the clamp's bounds stay in order.
    sf_count_t n = std::clamp<sf_count_t>(size - r->position, 0, std::max<sf_count_t>(count, 0));
    if (n > 0) std::memcpy(destination, r->bytes.data() + r->position, static_cast<size_t>(n));
    r->position += n;
    return n;
}

// Fills the write slot of the callback table; the decoders here are opened for reading only.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemoryTell(void* user) { return static_cast<MemoryReader*>(user)->position; }

std::string Lower(std::string s) {
    // tolower() is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast to unsigned char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An empty file succeeds with an empty `out`; Decode is what rejects it.
bool ReadClipFile(const std::string& path, std::vector<std::byte>& out, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot open sound file '" + path + "': no such file";
        return false;
    }
    // Checked before opening, since fopen() on a pipe could wait for a writer.
    if (!std::filesystem::is_regular_file(status)) {
        error = "cannot open sound file '" + path + "': not a regular file";
        return false;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot open sound file '" + path + "': " + ec.message();
        return false;
    }
    if (size > MAX_FILE_BYTES) {
        error = "sound file '" + path + "' is too large (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot open sound file '" + path + "': " + std::strerror(errno);
        return false;
    }
    out.resize(static_cast<size_t>(size));
    size_t got = size > 0 ? std::fread(out.data(), 1, out.size(), f) : 0;
    // A file that shrank after its size was taken gives a short read, which counts as a failure
    // even without a stream error.
    bool failed = std::ferror(f) != 0 || got != out.size();
    std::fclose(f);
    if (failed) {
        error = "cannot read sound file '" + path + "'";
        return false;
    }
    return true;
}

// A WAV file cut short still decodes (the decoder shortens the sound to what is there), so look for a
// data chunk that promises more bytes than the file holds. Streaming writers that leave the size at 0 or
// 0xFFFFFFFF are not flagged.
bool WavDataCutShort(std::span<const std::byte> bytes) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // RIFF sizes are little-endian, so the value is assembled byte by byte, whatever the machine's
    // own order.
    auto u32 = [&](size_t i) {
        return static_cast<std::uint32_t>(at(i)) | static_cast<std::uint32_t>(at(i + 1)) << 8 |
               static_cast<std::uint32_t>(at(i + 2)) << 16 | static_cast<std::uint32_t>(at(i + 3)) << 24;
    };
    auto is = [&](size_t i, const char* tag) {
        return std::memcmp(bytes.data() + i, tag, 4) == 0;
    };
    if (bytes.size() < 12 || !is(0, "RIFF") || !is(8, "WAVE")) return false;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte tag and a 4-byte size. Say
    // the data chunk starts at 36 in a 544-byte file and promises 1000 bytes: 544 - 44 leaves 500,
    // so the file is cut short.
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint32_t size = u32(pos + 4);
        const size_t remaining = bytes.size() - (pos + 8);
        if (is(pos, "data")) return size != 0 && size != 0xFFFFFFFFu && size > remaining;
        // A different chunk overruns the file, so no data chunk can be reached and no verdict is
        // given.
        if (size > remaining) return false;
        // Chunks are padded to an even length: a size of 5 advances by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1u);
    }
    return false;
}

// `label` starts every error line: "sound 'door_open'" or "sound file 'sounds/door_open.wav'".
std::shared_ptr<AudioClip> Decode(std::span<const std::byte> bytes, const std::string& name, const std::string& label,
                                  std::string& error) {
    if (bytes.empty()) {
        error = label + ": empty file";
        return nullptr;
    }
    // libsndfile keeps a pointer to `reader`, which is declared before `closer` so that it is
    // still alive when the decoder is closed.
    MemoryReader reader{bytes, 0};
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (!file) {
        // No handle exists after a failed open, so the reason is asked for with a null one.
        error = label + ": not a readable sound file (" + sf_strerror(nullptr) + ")";
        return nullptr;
    }
    // Closes the decoder on every return from here on.
    struct Closer {
        SNDFILE* f;
        ~Closer() { sf_close(f); }
    } closer{file};

    // Has to come before the sample arithmetic below, which divides by the channel count and
    // relies on it being at most 2.
    if (info.channels != 1 && info.channels != 2) {
        error = label + ": " + std::to_string(info.channels) + " channels; only mono and stereo are supported";
        return nullptr;
    }
    if (info.samplerate < AudioClip::MIN_SAMPLE_RATE || info.samplerate > AudioClip::MAX_SAMPLE_RATE) {
        error = label + ": unsupported sample rate " + std::to_string(info.samplerate) + " Hz";
        return nullptr;
    }
    // Some sources cannot tell their length in advance. For those, the size limit is enforced only
    // as samples arrive, and the check for missing frames is skipped.
    const bool lengthKnown = info.frames > 0 && info.frames != SF_COUNT_MAX;
    // Tested before reserve(), so a header that claims an enormous length cannot trigger a huge
    // allocation.
    if (lengthKnown && static_cast<unsigned long long>(info.frames) * static_cast<unsigned>(info.channels) >
                           AudioClip::MAX_SAMPLES) {
        error = label + ": too long (" + std::to_string(info.frames) + " frames)";
        return nullptr;
    }

    std::vector<std::int16_t> pcm;
    if (lengthKnown) pcm.reserve(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    // Read straight into 16-bit samples: libsndfile converts any source format, and 16-bit PCM (every
    // clip the game ships) is copied as it is.
    for (;;) {
        const size_t before = pcm.size();
        const size_t n = static_cast<size_t>(READ_CHUNK_FRAMES) * static_cast<size_t>(info.channels);
        // Makes room for a full chunk, then trims to what arrived. In stereo the room is 4096 * 2
        // = 8192 samples; if 1000 frames come back, 2000 of them are kept.
        pcm.resize(before + n);
        sf_count_t got = sf_readf_short(file, pcm.data() + before, READ_CHUNK_FRAMES);
        pcm.resize(before + (got > 0 ? static_cast<size_t>(got) * static_cast<size_t>(info.channels) : 0));
        if (got <= 0) break;
        if (pcm.size() > AudioClip::MAX_SAMPLES) {
            error = label + ": too long";
            return nullptr;
        }
    }
    // The loop stops the same way at the end of the data and on a decoding error; the decoder's
    // error code tells them apart.
    if (int code = sf_error(file); code != SF_ERR_NO_ERROR) {
        error = label + ": damaged audio data (" + sf_error_number(code) + ")";
        return nullptr;
    }
    const auto framesRead = static_cast<sf_count_t>(pcm.size() / static_cast<size_t>(info.channels));
    if (framesRead == 0) {
        error = label + ": no audio data";
        return nullptr;
    }
    if (lengthKnown && framesRead < info.frames) {
        error = label + ": damaged audio data (read " + std::to_string(framesRead) + " of " +
                std::to_string(info.frames) + " frames)";
        return nullptr;
    }
    // Comes last because the decoder may already have shortened its frame count to fit the file,
    // in which case the comparison above finds nothing missing.
    if (WavDataCutShort(bytes)) {
        error = label + ": damaged audio data (the file ends inside its sound data)";
        return nullptr;
    }
    std::string shapeError;
    auto clip = AudioClip::FromSamples(name, std::span<const std::int16_t>(pcm), info.channels, info.samplerate,
                                       shapeError);
    if (!clip) error = label + ": " + shapeError;
    return clip;
}

// One reader of a streamed clip: its own decoder over the shared encoded bytes.
class SndfileStream : public AudioStream {
public:
    static std::unique_ptr<SndfileStream> Open(std::shared_ptr<const std::string> bytes, SF_INFO& info) {
        std::unique_ptr<SndfileStream> stream(new SndfileStream(std::move(bytes)));
        SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
        stream->_file = sf_open_virtual(&io, SFM_READ, &info, &stream->_reader);
        // The destructor copes with a null `_file`, so a failed open needs no extra clean-up.
        if (!stream->_file) return nullptr;
        stream->_channels = info.channels;
        return stream;
    }
    ~SndfileStream() override {
        if (_file) sf_close(_file);
    }
    // Counts in frames, not samples: room for 1001 stereo samples asks for 500 frames and leaves
    // the last sample unwritten. An error returns 0, just as the end of the sound does.
    size_t Read(std::span<std::int16_t> out) override {
        const sf_count_t frames = static_cast<sf_count_t>(out.size() / static_cast<size_t>(_channels));
        const sf_count_t got = sf_readf_short(_file, out.data(), frames);
        return got > 0 ? static_cast<size_t>(got) : 0;
    }
    bool Seek(size_t frame) override { return sf_seek(_file, static_cast<sf_count_t>(frame), SEEK_SET) >= 0; }

private:
    explicit SndfileStream(std::shared_ptr<const std::string> bytes)
        : _bytes(std::move(bytes)), _reader{std::as_bytes(std::span(_bytes->data(), _bytes->size())), 0} {}

    // Must stay declared before `_reader`, whose view is initialised from it. Sharing ownership
    // keeps the encoded bytes alive as long as the stream.
    std::shared_ptr<const std::string> _bytes;
    MemoryReader _reader;
    SNDFILE* _file = nullptr;
    int _channels = 1;
};

}  // namespace

std::shared_ptr<AudioClip> OpenStreamedAudioClip(std::shared_ptr<const std::string> bytes, const std::string& name,
                                                 std::string& error) {
    const std::string label = "sound '" + name + "'";
    if (!bytes || bytes->empty()) {
        error = label + ": empty file";
        return nullptr;
    }
    SF_INFO info{};
    // Opened only to validate the data and fill `info`; this stream is closed again at once.
    if (!SndfileStream::Open(bytes, info)) {
        error = label + ": not a readable sound file (" + sf_strerror(nullptr) + ")";
        return nullptr;
    }
    // The clip is given its frame count up front, which an unknown length cannot supply.
    if (!(info.frames > 0 && info.frames != SF_COUNT_MAX)) {
        error = label + ": its length is unknown, so it cannot be streamed";
        return nullptr;
    }
    std::string shapeError;
    // The callback holds its own share of the bytes, so the clip can open streams after the caller
    // has let go of them. Every call makes a new decoder starting at the first frame, or null if
    // opening fails.
    auto clip = AudioClip::FromStream(
        name, static_cast<size_t>(info.frames), info.channels, info.samplerate,
        [bytes] {
            SF_INFO again{};
            return std::unique_ptr<AudioStream>(SndfileStream::Open(bytes, again));
        },
        shapeError);
    if (!clip) error = label + ": " + shapeError;
    return clip;
}

std::shared_ptr<AudioClip> LoadAudioClipFromMemory(std::span<const std::byte> bytes, const std::string& name,
                                                   std::string& error) {
    return Decode(bytes, name, "sound '" + name + "'", error);
}

// The clip is named after the file without folder or extension, so "sounds/door_open.wav" gives
// "door_open", while error messages show the full path.
std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path, std::string& error) {
    std::vector<std::byte> bytes;
    if (!ReadClipFile(path, bytes, error)) return nullptr;
    return Decode(bytes, std::filesystem::path(path).stem().string(), "sound file '" + path + "'", error);
}

bool SaveAudioClip(const AudioClip& clip, const std::string& path, std::string& error) {
    if (clip.streamed()) {
        error = "cannot write sound file '" + path + "': '" + clip.name() + "' is streamed and holds no samples";
        return false;
    }
    // Lower-cased so that ".WAV" and ".wav" select the same format.
    const std::string extension = Lower(std::filesystem::path(path).extension().string());
    SF_INFO info{};
    info.samplerate = clip.sampleRate();
    info.channels = clip.channels();
    if (extension == ".wav") {
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    } else if (extension == ".ogg") {
        info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    } else {
        error = "cannot write sound file '" + path + "': unknown extension (use .wav or .ogg)";
        return false;
    }
    if (!sf_format_check(&info)) {
        error = "cannot write sound file '" + path + "': format not available";
        return false;
    }
    // The sound is written beside the target and renamed once complete, so a failed write leaves
    // an existing file alone. The format comes from `info`, so the ".part" ending does not affect
    // it.
    const std::string temporary = path + ".part";
    SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
    if (!file) {
        error = "cannot write sound file '" + path + "': " + sf_strerror(nullptr);
        return false;
    }
    // The encoder takes its quality setting only before the first samples are written.
    if (extension == ".ogg") {
        double quality = 0.5;
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    // In pieces: the Vorbis encoder analyses what it is given in one go, and a long clip at once
    // overruns the stack of a worker thread.
    constexpr sf_count_t PIECE_FRAMES = 4096;
    const auto frames = static_cast<sf_count_t>(clip.frameCount());
    sf_count_t written = 0;
    while (written < frames) {
        const sf_count_t n = std::min(PIECE_FRAMES, frames - written);
        // The offset is in samples while the counts are in frames. A stereo clip of 10000 frames
        // goes out as 4096, 4096 and 1808, the second piece starting at sample 8192.
        const sf_count_t done = sf_writef_short(file, clip.samples().data() + written * clip.channels(), n);
        if (done != n) break;
        written += done;
    }
    // Closing writes out what is still pending, so its result counts as part of the write. It also
    // has to happen before the temporary is removed or renamed.
    int closeResult = sf_close(file);
    std::error_code ec;
    if (written != frames || closeResult != 0) {
        std::filesystem::remove(temporary, ec);
        error = "cannot write sound file '" + path + "': write failed";
        return false;
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        error = "cannot write sound file '" + path + "': " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine
