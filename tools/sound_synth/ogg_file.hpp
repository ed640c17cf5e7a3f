// Ogg Vorbis files of the music themes: the game streams them instead of holding a minute of
// PCM per theme in memory. The WAV beside each stays the source that the checks read.
#pragma once

#include <string>

#include "tools/sound_synth/wav_file.hpp"

namespace sound_synth {

// Vorbis at `quality` (0..1) through a temporary file and a rename, so a failed write leaves no
// file behind. Throws std::runtime_error naming the path.
void WriteOggAtomically(const std::string& path, const Audio& audio, double quality = 0.5);

}  // namespace sound_synth
