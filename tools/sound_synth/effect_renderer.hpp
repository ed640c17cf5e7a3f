// Turns an effect recipe into a finished mono clip.
#pragma once

#include "tools/sound_synth/effect_recipe.hpp"
#include "tools/sound_synth/wav_file.hpp"

#include <cstdint>
#include <vector>

namespace sound_synth {

// Silence before the first layer of a one-shot clip, so its first millisecond is quiet however hard
// the attack.
constexpr double LEAD_SECONDS = 0.0012;

// The raw sum of the layers (before filters, fades and levels), one value per sample.
std::vector<double> RenderLayers(const EffectRecipe& recipe, int sampleRate, std::uint64_t seed);

// Layers, then the finishing of mastering.hpp. Same recipe and seed: same samples.
Audio RenderEffect(const EffectRecipe& recipe, int sampleRate, std::uint64_t seed);

}  // namespace sound_synth
