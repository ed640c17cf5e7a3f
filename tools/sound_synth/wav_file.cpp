/*
 * Converts between float samples and 16-bit PCM WAV bytes, and moves such bytes to and from disk.
 * Numbers are built and read byte by byte, so the result does not depend on the machine's byte
 * order. Encoding writes a fixed 44-byte header before the samples, while decoding walks the
 * chunks and so accepts files with others in between.
 */
#include "tools/sound_synth/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sound_synth {

namespace {

// Low byte first, as WAV requires: 0x1234 is stored as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// No bounds check here; callers must have made sure the bytes exist.
std::uint32_t Get16(const std::vector<std::uint8_t>& in, std::size_t at) {
    return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8);
}
std::uint32_t Get32(const std::vector<std::uint8_t>& in, std::size_t at) { return Get16(in, at) | (Get16(in, at + 2) << 16); }
// Checks the length itself, so it is false on input that is too short.
bool TagAt(const std::vector<std::uint8_t>& in, std::size_t at, const char* tag) {
    return in.size() >= at + 4 && std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Audio& audio) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after the first 8 bytes, hence 36 rather than 44. One second of stereo at
    // 44100 Hz has 176400 data bytes and stores 176436.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint32_t>(audio.channels));
    Put32(out, static_cast<std::uint32_t>(audio.sampleRate));
    Put32(out, static_cast<std::uint32_t>(audio.sampleRate * audio.channels * 2));
    Put16(out, static_cast<std::uint32_t>(audio.channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : audio.samples) {
        // Clamping first makes loud samples flatten at the limit instead of wrapping to the
        // opposite sign. Full scale maps to 32767 and -32767.
        long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        Put16(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF);
    }
    return out;
}

// Returns at the first data chunk, ignoring whatever follows it. The format chunk must come
// earlier, since it says how to read the samples.
Audio DecodeWav(const std::vector<std::uint8_t>& bytes) {
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) throw std::runtime_error("not a RIFF/WAVE file");
    Audio audio;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::uint32_t size = Get32(bytes, at + 4);
        std::size_t body = at + 8;
        // From here on, reads within the chunk's size stay inside the buffer.
        if (body + size > bytes.size()) throw std::runtime_error("chunk runs past the end of the file");
        if (TagAt(bytes, at, "fmt ")) {
            // The fields read below end at byte 16 of the chunk.
            if (size < 16) throw std::runtime_error("format chunk too short");
            if (Get16(bytes, body) != 1) throw std::runtime_error("not PCM");
            audio.channels = static_cast<int>(Get16(bytes, body + 2));
            audio.sampleRate = static_cast<int>(Get32(bytes, body + 4));
            if (Get16(bytes, body + 14) != 16) throw std::runtime_error("not 16-bit");
            if (audio.channels < 1) throw std::runtime_error("no channels");
            haveFormat = true;
        } else if (TagAt(bytes, at, "data")) {
            if (!haveFormat) throw std::runtime_error("data before format");
            // An odd last byte is dropped.
            audio.samples.resize(size / 2);
            for (std::size_t i = 0; i < audio.samples.size(); ++i) {
                auto v = static_cast<std::int16_t>(Get16(bytes, body + 2 * i));
                // The encoder's own divisor, so full scale returns as 1.0. A file from elsewhere
                // may hold -32768, which comes out just below -1.
                audio.samples[i] = static_cast<float>(v / 32767.0);
            }
            return audio;
        }
        // Chunks are padded to even length: a body at 20 with size 5 puts the next header at 26.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("no data chunk");
}

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Next to the target, so the rename stays on one file system and needs no copy.
    const std::string temp = path + ".part";
    {
        // The inner scope closes the stream before the rename, which needs the data handed over
        // and, on Windows, the file closed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write " + temp);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("write failed: " + temp);
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        // Failure to remove the temporary file is ignored; the caller is told about the failed
        // replacement.
        std::filesystem::remove(temp, error);
        throw std::runtime_error("cannot replace " + path);
    }
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    // Stream buffer iterators take raw bytes without skipping whitespace. An empty file gives an
    // empty vector.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace sound_synth
