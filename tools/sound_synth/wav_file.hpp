// 16-bit PCM WAV files: writing the clips we make, reading them back for checks and tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound_synth {

// Interleaved samples in -1..1.
struct Audio {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// The file's bytes: RIFF header, "fmt " chunk (PCM, 16 bit) and "data" chunk. Samples are rounded
// to the nearest step and limited to the 16-bit range.
std::vector<std::uint8_t> EncodeWav(const Audio& audio);

// Parses a 16-bit PCM WAV (other chunks are skipped). Throws std::runtime_error with a reason.
Audio DecodeWav(const std::vector<std::uint8_t>& bytes);

// Writes through a temporary file and a rename, so a failed write never leaves half a clip behind.
// Throws std::runtime_error naming the path.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

}  // namespace sound_synth
