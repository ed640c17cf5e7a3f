// Plays a music recipe into a seamless stereo loop: notes that ring past the end, echoes and the
// reverb tail wrap round into the start.
#pragma once

#include "tools/sound_synth/music_recipe.hpp"
#include "tools/sound_synth/wav_file.hpp"

#include <cstdint>

namespace sound_synth {

Audio RenderMusic(const MusicRecipe& recipe, int sampleRate, std::uint64_t seed);

}  // namespace sound_synth
