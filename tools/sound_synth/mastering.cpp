/*
 * Gives a rendered effect its final tone, edges and level. FinishEffect runs the filters first,
 * then the fades, and measures last, because both earlier steps change the peak and the loudness
 * from which the single gain is computed. Peak, MaxWindowRms and the fades keep no state; the
 * fades and MaxWindowRms also take interleaved audio, while FinishEffect itself works on one
 * channel.
 */
#include "tools/sound_synth/mastering.hpp"

#include "tools/sound_synth/envelope.hpp"
#include "tools/sound_synth/filters.hpp"

#include <algorithm>
#include <cmath>

namespace sound_synth {

namespace {

// A looping clip is filtered twice round, keeping the second pass, so the filter's memory at the
// start is what the end of the clip left behind: no seam.
void Filter(std::vector<double>& x, Biquad filter, bool loop) {
    if (loop) {
        // Only the filter's state matters in this pass; the output is dropped. `filter` is a
        // by-value copy, so that state ends with the call.
        for (double v : x) filter.Process(v);
    }
    for (double& v : x) v = filter.Process(v);
}

}  // namespace

double Peak(const std::vector<double>& samples) {
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::abs(v));
    return peak;
}

double MaxWindowRms(const std::vector<double>& samples, int channels, int sampleRate, double window) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const std::size_t length = std::max<std::size_t>(1, static_cast<std::size_t>(window * sampleRate));
    const std::size_t hop = std::max<std::size_t>(1, length / 10);
    double best = 0;
    // At 48000 Hz the default window is 2400 frames and the hop 240. The first window is measured
    // even when the clip is shorter than a window.
    for (std::size_t start = 0; start == 0 || start + length <= frames; start += hop) {
        double sum = 0;
        std::size_t end = std::min(frames, start + length);
        for (std::size_t i = start * channels; i < end * channels; ++i) sum += samples[i] * samples[i];
        // Divides by the full window length even if the clip ended sooner, so a very short clip
        // counts as quieter than its own RMS.
        best = std::max(best, std::sqrt(sum / static_cast<double>(length * channels)));
        if (end == frames) break;
    }
    return best;
}

void FadeIn(std::vector<double>& samples, int channels, std::size_t frames) {
    frames = std::min(frames, samples.size() / channels);
    for (std::size_t i = 0; i < frames; ++i) {
        double g = SmoothStep01(static_cast<double>(i) / static_cast<double>(frames));
        for (int c = 0; c < channels; ++c) samples[i * channels + c] *= g;
    }
}

void FadeOut(std::vector<double>& samples, int channels, std::size_t frames) {
    const std::size_t total = samples.size() / channels;
    frames = std::min(frames, total);
    for (std::size_t i = 0; i < frames; ++i) {
        double g = SmoothStep01(static_cast<double>(i) / static_cast<double>(frames));
        for (int c = 0; c < channels; ++c) samples[(total - 1 - i) * channels + c] *= g;
    }
}

void FinishEffect(std::vector<double>& samples, const EffectRecipe& recipe, int sampleRate) {
    Filter(samples, Biquad(FilterType::Highpass, recipe.highpass, 0.707, sampleRate), recipe.loop);
    if (recipe.lowpass > 0) Filter(samples, Biquad(FilterType::Lowpass, recipe.lowpass, 0.707, sampleRate), recipe.loop);

    const double seconds = static_cast<double>(samples.size()) / sampleRate;
    if (recipe.loop) {
        // Loops are shaped to be quiet at the seam; a few milliseconds make sure of it.
        FadeIn(samples, 1, static_cast<std::size_t>(0.004 * sampleRate));
        FadeOut(samples, 1, static_cast<std::size_t>(0.004 * sampleRate));
    } else {
        FadeIn(samples, 1, static_cast<std::size_t>(0.002 * sampleRate));
        // 8% of the clip, held between 12 and 40 ms: 0.1 s gives 12 ms, 0.3 s gives 24 ms, and
        // from 0.5 s on it is 40 ms.
        double tail = std::clamp(seconds * 0.08, 0.012, 0.04);
        FadeOut(samples, 1, static_cast<std::size_t>(tail * sampleRate));
    }

    const double peak = Peak(samples);
    // Near silence is left alone; the division by `peak` below would otherwise blow it up.
    if (peak <= 1e-9) return;
    const double loudness = MaxWindowRms(samples, 1, sampleRate);
    double gain = DbToGain(recipe.peakDb) / peak;
    // The lower of the two gains wins. With peak 0.5, loudness 0.2, peakDb -3 and loudnessDb -14,
    // the peak asks for 1.42, which would bring the loudness to 0.28; the limit is 0.2, so the
    // gain becomes about 1.0.
    if (loudness * gain > DbToGain(recipe.loudnessDb)) gain = DbToGain(recipe.loudnessDb) / loudness;
    for (double& v : samples) v *= gain;
}

}  // namespace sound_synth
