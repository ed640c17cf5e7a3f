// The last steps of every clip: clean-up filters, fades at the edges and the level.
#pragma once

#include "tools/sound_synth/effect_recipe.hpp"

#include <cmath>
#include <cstddef>
#include <vector>

namespace sound_synth {

inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// The loudest RMS over windows of `window` seconds (hop of a tenth of the window), of interleaved
// samples with `channels` channels.
double MaxWindowRms(const std::vector<double>& samples, int channels, int sampleRate, double window = 0.05);
double Peak(const std::vector<double>& samples);

// Highpass and optional lowpass, fades (skipped at the seam of a looping clip, which is quiet by
// design), then one gain so that the peak sits at `peakDb` unless the loudest 50 ms would pass
// `loudnessDb`. Silence stays silence.
void FinishEffect(std::vector<double>& samples, const EffectRecipe& recipe, int sampleRate);

// Raised-cosine fades of interleaved audio.
void FadeIn(std::vector<double>& samples, int channels, std::size_t frames);
void FadeOut(std::vector<double>& samples, int channels, std::size_t frames);

}  // namespace sound_synth
