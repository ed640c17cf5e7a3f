/*
 * Encodes a clip as Ogg Vorbis through libsndfile into a temporary file beside the target, and
 * renames it only once every frame is written and the file has closed without error. Until then,
 * whatever was at the target path stays untouched.
 */
#include "tools/sound_synth/ogg_file.hpp"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace sound_synth {

void WriteOggAtomically(const std::string& path, const Audio& audio, double quality) {
    SF_INFO info{};
    info.samplerate = audio.sampleRate;
    info.channels = audio.channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (!sf_format_check(&info)) throw std::runtime_error("cannot write " + path + ": Ogg Vorbis is not available");
    const std::string temporary = path + ".part";
    SNDFILE* file = sf_open(temporary.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    // libsndfile takes the quality only before the first audio data is written.
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    std::vector<float> clamped(audio.samples.size());
    std::transform(audio.samples.begin(), audio.samples.end(), clamped.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    // In pieces: the encoder analyses what it is given in one go, and a minute at once overruns a
    // thread's stack.
    constexpr sf_count_t PIECE_FRAMES = 4096;
    const auto frames = static_cast<sf_count_t>(audio.frames());
    sf_count_t written = 0;
    while (written < frames) {
        const sf_count_t n = std::min(PIECE_FRAMES, frames - written);
        // Samples are interleaved, so a frame offset is multiplied by the channels: in stereo,
        // frame 4096 starts at float 8192.
        const sf_count_t done = sf_writef_float(file, clamped.data() + written * audio.channels, n);
        if (done != n) break;
        written += done;
    }
    // Closing flushes the encoder's last data, so its result counts as part of the write. A short
    // write above shows up as written below frames.
    const int closed = sf_close(file);
    std::error_code ec;
    if (written != frames || closed != 0) {
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("cannot write " + path + ": write failed");
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw std::runtime_error("cannot write " + path + ": " + ec.message());
    }
}

}  // namespace sound_synth
