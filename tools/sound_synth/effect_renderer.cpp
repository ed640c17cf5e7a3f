/*
 * Renders a recipe by summing its layers into one buffer of doubles, which RenderEffect then
 * finishes and copies into a mono Audio. RenderLayers sets the clip length and the start offset,
 * and RenderLayer resolves each layer's duration and start sample before it picks the renderer for
 * the type. The renderers write through one shared Mixer, which alone knows whether the clip
 * loops. A notes layer goes back through RenderLayer once per note with a changed copy of its
 * voice. Randomness comes from the clip seed mixed with the layer's salt, so a render can be
 * repeated.
 */
#include "tools/sound_synth/effect_renderer.hpp"

#include "tools/sound_synth/mastering.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sound_synth {

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
constexpr double MODE_CEILING_HZ = 12000.0;

// Adds samples into the clip; past the end they are dropped, or wrapped round for a looping clip.
class Mixer {
public:
    Mixer(std::vector<double>& buffer, bool wrap) : _buffer(buffer), _wrap(wrap) {}
    // In a looping clip of 100 samples, index 105 lands on 5. Negative indices are dropped before
    // the modulo, which would leave them negative.
    void Add(long index, double value) {
        const long size = static_cast<long>(_buffer.size());
        if (index < 0) return;
        if (index >= size) {
            if (!_wrap) return;
            index %= size;
        }
        _buffer[static_cast<std::size_t>(index)] += value;
    }
    // Lets a render loop stop at the first sample past the end of a one-shot clip. For a looping
    // clip it is true for every index, so the layer's own length has to end the loop.
    bool InRange(long index) const { return _wrap || index < static_cast<long>(_buffer.size()); }

private:
    std::vector<double>& _buffer;
    bool _wrap;
};

// The per-layer filters, applied to the layer's own samples before they are mixed.
class LayerFilters {
public:
    // The filters remember past samples, so each render of a layer or note builds its own instance
    // and feeds it in time order. A Q of 0.707 gives no resonance peak at the cutoff.
    LayerFilters(const Layer& layer, int sampleRate) {
        if (layer.lowpass > 0) {
            _lowpass = Biquad(FilterType::Lowpass, layer.lowpass, 0.707, sampleRate);
            _hasLowpass = true;
        }
        if (layer.highpass > 0) {
            _highpass = Biquad(FilterType::Highpass, layer.highpass, 0.707, sampleRate);
            _hasHighpass = true;
        }
    }
    double Process(double x) {
        if (_hasLowpass) x = _lowpass.Process(x);
        if (_hasHighpass) x = _highpass.Process(x);
        return x;
    }

private:
    Biquad _lowpass, _highpass;
    bool _hasLowpass = false, _hasHighpass = false;
};

// Halfway from 200 to 800 Hz the exponential sweep is at 400 and the linear one at 500. Once the
// glide time is over, u stays at 1 and the end value holds.
double SweepValue(double from, double to, double glide, double duration, bool linear, double t) {
    if (to <= 0) return from;
    double span = glide > 0 ? glide : duration;
    double u = std::clamp(t / std::max(span, 1e-6), 0.0, 1.0);
    return linear ? from + (to - from) * u : from * std::pow(to / from, u);
}

// A multiplier around 1: a depth of 12 semitones swings the pitch between half and double.
double VibratoFactor(const Layer& layer, double t) {
    if (layer.vibratoRate <= 0 || layer.vibratoDepth <= 0) return 1.0;
    return std::pow(2.0, layer.vibratoDepth / 12.0 * std::sin(TAU * layer.vibratoRate * t));
}

// The three lists run in parallel, one entry per partial. Ratios scale the layer's freq and decays
// scale its modeDecay, while strikeDecay is in seconds and strikeRatio places the centre of the
// noise burst relative to freq.
struct MaterialModes {
    std::vector<double> ratios, amps, decays;
    double strike, strikeDecay, strikeRatio;
};

// The enum value is the row index, so the rows must stay in the order of Material. The table is
// static, which keeps the returned reference valid.
const MaterialModes& ModesOf(Material material) {
    static const std::array<MaterialModes, 7> table = {{
        // Wood: a few stiff-bar partials, quick decay, a dry knock.
        {{1, 2.45, 3.9, 5.6}, {1, 0.45, 0.25, 0.12}, {1, 0.55, 0.35, 0.25}, 0.4, 0.003, 3.0},
        // Stone: dense, heavily damped partials and a gritty strike.
        {{1, 1.74, 2.66, 3.9, 5.3}, {1, 0.8, 0.6, 0.4, 0.25}, {1, 0.7, 0.55, 0.45, 0.35}, 1.0, 0.006, 2.0},
        // Metal: free-bar ratios, long ring.
        {{1, 2.756, 5.404, 8.933}, {1, 0.55, 0.3, 0.18}, {1, 0.6, 0.4, 0.3}, 0.2, 0.0015, 6.0},
        // Glass: high, pure, shorter ring.
        {{1, 2.32, 4.25, 6.63}, {1, 0.4, 0.2, 0.08}, {1, 0.7, 0.5, 0.35}, 0.08, 0.001, 8.0},
        // Bell: hum, prime, minor third, fifth, octave and upper partials.
        {{0.5, 1, 1.183, 1.506, 2.0, 2.514, 2.662}, {0.35, 1, 0.5, 0.3, 0.4, 0.2, 0.15}, {1.5, 1, 0.8, 0.7, 0.6, 0.45, 0.4}, 0.05, 0.001, 6.0},
        // Skin: a membrane (thumps, heartbeats), usually with a pitch drop.
        {{1, 1.59, 2.14, 2.3}, {1, 0.35, 0.2, 0.1}, {1, 0.5, 0.35, 0.3}, 0.35, 0.004, 4.0},
        // Soft: nearly a sine (pops, blips).
        {{1, 2.0, 3.0}, {1, 0.12, 0.04}, {1, 0.5, 0.3}, 0.1, 0.002, 4.0},
    }};
    return table[static_cast<std::size_t>(material)];
}

// The multiplier is odd, so different salts give different seeds. Adding 1 lets a salt of 0 change
// the seed too.
std::uint64_t LayerSeed(std::uint64_t seed, const Layer& layer) { return seed ^ (0x9E3779B97F4A7C15ull * (layer.salt + 1)); }

void RenderTone(const Layer& layer, int sr, long start, Mixer& mix) {
    const long n = static_cast<long>(layer.duration * sr);
    Envelope env = layer.envelope;
    env.duration = layer.duration;
    // One table serves the whole layer, so it is chosen for the highest pitch reached: a sweep
    // from 440 to 880 Hz with 12 semitones of vibrato gives 1760.
    double maxFreq = std::max(layer.freq, layer.to) * std::pow(2.0, layer.vibratoDepth / 12.0);
    const WaveTable& table = WaveTable::Get(layer.wave, WaveTable::HarmonicsFor(layer.wave, maxFreq));
    LayerFilters filters(layer, sr);
    double phase = 0;
    for (long i = 0; i < n && mix.InRange(start + i); ++i) {
        double t = static_cast<double>(i) / sr;
        double f = SweepValue(layer.freq, layer.to, layer.glide, layer.duration, layer.linearSweep, t) * VibratoFactor(layer, t);
        double v = table.Read(phase) * env.Value(t) * layer.gain;
        // Phase is counted in cycles and summed sample by sample. Computing it as f * t instead
        // would make it jump whenever the pitch moves.
        phase += f / sr;
        mix.Add(start + i, filters.Process(v));
    }
}

void RenderFm(const Layer& layer, int sr, long start, Mixer& mix) {
    const long n = static_cast<long>(layer.duration * sr);
    Envelope env = layer.envelope;
    env.duration = layer.duration;
    LayerFilters filters(layer, sr);
    double carrier = 0, modulator = 0;
    for (long i = 0; i < n && mix.InRange(start + i); ++i) {
        double t = static_cast<double>(i) / sr;
        double f = SweepValue(layer.freq, layer.to, layer.glide, layer.duration, layer.linearSweep, t) * VibratoFactor(layer, t);
        // The brightness fades apart from the level: an index of 4 with a decay of 0.1 is down to
        // about 1.47 after 0.1 seconds.
        double index = layer.indexDecay > 0 ? layer.index * std::exp(-t / layer.indexDecay) : layer.index;
        double v = std::sin(TAU * carrier + index * std::sin(TAU * modulator)) * env.Value(t) * layer.gain;
        carrier += f / sr;
        modulator += f * layer.ratio / sr;
        // Dropping whole cycles leaves the sine unchanged and keeps the phases small, so they lose
        // no precision in long layers.
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
        mix.Add(start + i, filters.Process(v));
    }
}

void RenderNoise(const Layer& layer, int sr, long start, Mixer& mix, std::uint64_t seed) {
    const long n = static_cast<long>(layer.duration * sr);
    Envelope env = layer.envelope;
    env.duration = layer.duration;
    NoiseSource noise(layer.color, LayerSeed(seed, layer));
    // Grains draw from their own stream, so switching them on does not shift the noise samples
    // underneath.
    Rng grainRng(LayerSeed(seed, layer) ^ 0x5151);
    Biquad filter;
    LayerFilters filters(layer, sr);
    // The fall per sample; after grainDecay seconds a grain is down to about 37 percent.
    const double grainFall = std::exp(-1.0 / (layer.grainDecay * sr));
    double grain = 0;
    for (long i = 0; i < n && mix.InRange(start + i); ++i) {
        double t = static_cast<double>(i) / sr;
        double v = noise.Next();
        if (layer.filtered) {
            // Coefficients are refreshed every 16 samples to save the trigonometry. Sample 0 is
            // included, so the filter is set before its first use.
            if (i % 16 == 0) {
                double c = SweepValue(layer.cutoff, layer.cutoffTo, layer.glide, layer.duration, layer.linearSweep, t);
                filter.Set(layer.filter, c, layer.q, sr);
            }
            v = filter.Process(v);
        }
        if (layer.grains > 0) {
            // The chance per sample: 480 grains per second at 48000 Hz is 1 percent. Overlapping
            // grains add up, and the cap of 1.5 below limits how loud a cluster gets.
            if (grainRng.Uniform() < layer.grains / sr) grain += grainRng.Range(0.3, 1.0);
            grain *= grainFall;
            v *= std::min(grain, 1.5);
        }
        // The factor starts at 1 and dips to 1 - depth, so a depth of 0.4 moves between 1 and 0.6
        // and never boosts.
        if (layer.tremoloDepth > 0) v *= 1.0 - layer.tremoloDepth * (0.5 - 0.5 * std::cos(TAU * layer.tremoloRate * t));
        mix.Add(start + i, filters.Process(v * env.Value(t) * layer.gain));
    }
}

// Strikes are summed into a buffer of the layer's own first. Envelope, filters and gain then pass
// over the sum once, so ringing strikes overlap freely and share one filter memory.
void RenderModal(const Layer& layer, int sr, long start, Mixer& mix, std::uint64_t seed) {
    const MaterialModes& modes = ModesOf(layer.material);
    const Repeat& rep = layer.repeat;
    Rng rng(LayerSeed(seed, layer));
    NoiseSource noise(NoiseColor::White, LayerSeed(seed, layer) ^ 0xA5A5);
    Envelope env = layer.envelope;
    env.duration = layer.duration;
    const double strikeLevel = layer.strike >= 0 ? layer.strike : modes.strike;
    const long layerSamples = static_cast<long>(layer.duration * sr);
    // At least one element, since a layer that starts within the lead silence of the end can come
    // out with a negative length.
    std::vector<double> out(static_cast<std::size_t>(std::max(layerSamples, 1L)), 0.0);

    double time = 0;
    const double intervalEnd = rep.intervalEnd > 0 ? rep.intervalEnd : rep.interval;
    for (int k = 0; k < rep.count; ++k) {
        // Runs from 0 at the first strike to 1 at the last: five strikes give 0, 0.25, 0.5, 0.75
        // and 1. A single strike would divide by zero, hence the test.
        double u = rep.count > 1 ? static_cast<double>(k) / (rep.count - 1) : 0.0;
        // The random calls are made even when a jitter is 0, so turning one jitter on leaves the
        // draws of the others as they were.
        double gain = (1.0 + (rep.gainEnd - 1.0) * u) * (1.0 - rep.gainJitter * rng.Uniform());
        double pitch = std::pow(rep.pitchEnd, u) * std::pow(2.0, rep.pitchJitter * rng.Signed() / 12.0);
        long strikeStart = static_cast<long>(time * sr);
        // Also guarantees that at least one sample is left for the strike, so the lengths below
        // stay positive.
        if (strikeStart >= layerSamples) break;
        // Partials: decaying sines, each with a tiny attack so the strike does not click.
        for (std::size_t m = 0; m < modes.ratios.size(); ++m) {
            double f0 = layer.freq * modes.ratios[m] * pitch;
            // Tested at the start of the bend, where the pitch is highest. Metal at 2000 Hz
            // without bend has partials near 2000, 5512, 10808 and 17866 Hz; at a sample rate of
            // 48000 the last is left out.
            if (f0 * (1.0 + layer.bend) > std::min(sr * 0.45, MODE_CEILING_HZ)) continue;  // nothing shrill
            double tau = layer.modeDecay * modes.decays[m];
            double amp = modes.amps[m] * gain;
            // After seven time constants a partial is below a thousandth of its level, so cutting
            // it there is not heard as a click.
            long length = std::min(static_cast<long>(tau * 7.0 * sr) + 1, layerSamples - strikeStart);
            double phase = 0;
            for (long i = 0; i < length; ++i) {
                double t = static_cast<double>(i) / sr;
                double f = layer.bend > 0 ? f0 * (1.0 + layer.bend * std::exp(-t / layer.bendTime)) : f0;
                double a = amp * std::exp(-t / tau) * SmoothStep01(t / 0.0006);
                out[static_cast<std::size_t>(strikeStart + i)] += a * std::sin(TAU * phase);
                phase += f / sr;
            }
        }
        // The strike itself: a short burst of band-limited noise.
        if (strikeLevel > 0) {
            // A new filter for each strike, so no ringing carries over from the one before. The
            // noise source does carry on, which makes every burst different.
            Biquad band(FilterType::Bandpass, std::min(layer.freq * pitch * modes.strikeRatio, sr * 0.4), 0.9, sr);
            long length = std::min(static_cast<long>(modes.strikeDecay * 7.0 * sr) + 1, layerSamples - strikeStart);
            for (long i = 0; i < length; ++i) {
                double t = static_cast<double>(i) / sr;
                double a = strikeLevel * gain * std::exp(-t / modes.strikeDecay) * SmoothStep01(t / 0.0004);
                out[static_cast<std::size_t>(strikeStart + i)] += a * band.Process(noise.Next()) * 2.0;
            }
        }
        double interval = rep.interval * std::pow(intervalEnd / rep.interval, u);
        time += interval * (1.0 + rep.jitter * rng.Signed());
    }
    LayerFilters filters(layer, sr);
    for (long i = 0; i < layerSamples && mix.InRange(start + i); ++i) {
        double t = static_cast<double>(i) / sr;
        mix.Add(start + i, filters.Process(out[static_cast<std::size_t>(i)] * env.Value(t) * layer.gain));
    }
}

void RenderBubbles(const Layer& layer, int sr, long start, Mixer& mix, std::uint64_t seed) {
    Rng rng(LayerSeed(seed, layer));
    Envelope env = layer.envelope;
    env.duration = layer.duration;
    const long layerSamples = static_cast<long>(layer.duration * sr);
    std::vector<double> out(static_cast<std::size_t>(std::max(layerSamples, 1L)), 0.0);
    // Exponential waiting times make the blips independent of each other; a rate of 20 leaves 0.05
    // seconds between them on average.
    double time = -std::log(1.0 - rng.Uniform()) / layer.rate;
    while (time < layer.duration) {
        // Even in pitch rather than in Hz: between 300 and 1200, a draw of 0.5 gives 600.
        double f0 = layer.freqMin * std::pow(layer.freqMax / layer.freqMin, rng.Uniform());
        double amp = rng.Range(0.4, 1.0);
        double tau = layer.bubbleDecay * rng.Range(0.7, 1.3);
        long s0 = static_cast<long>(time * sr);
        long length = std::min(static_cast<long>(tau * 6.0 * sr), layerSamples - s0);
        double phase = 0;
        for (long i = 0; i < length; ++i) {
            double t = static_cast<double>(i) / sr;
            // The pitch climbs from f0 towards f0 * (1 + rise) as the blip fades: 500 Hz with a
            // rise of 0.6 heads for 800.
            double f = f0 * (1.0 + layer.rise * (1.0 - std::exp(-t / tau)));
            out[static_cast<std::size_t>(s0 + i)] += amp * std::exp(-t / tau) * SmoothStep01(t / 0.001) * std::sin(TAU * phase);
            phase += f / sr;
        }
        time += -std::log(1.0 - rng.Uniform()) / layer.rate;
    }
    LayerFilters filters(layer, sr);
    for (long i = 0; i < layerSamples && mix.InRange(start + i); ++i) {
        double t = static_cast<double>(i) / sr;
        mix.Add(start + i, filters.Process(out[static_cast<std::size_t>(i)] * env.Value(t) * layer.gain));
    }
}

// Declared ahead because RenderNotes and RenderLayer call each other.
void RenderLayer(const Layer& layer, double clipDuration, double offset, int sr, Mixer& mix, std::uint64_t seed);

void RenderNotes(const Layer& layer, double clipDuration, double offset, int sr, Mixer& mix, std::uint64_t seed) {
    for (std::size_t i = 0; i < layer.notes.size(); ++i) {
        // A copy, because the voice is shared by all the notes and must keep its own pitch, start
        // and gain.
        Layer note = *layer.voice;
        double ratio = std::pow(2.0, layer.notes[i] / 12.0);
        note.freq *= ratio;
        if (note.to > 0) note.to *= ratio;
        // The voice's own start delays every note: a figure at 0.2 with a step of 0.1 and a voice
        // at 0.05 plays its third note at 0.45.
        note.at = layer.at + note.at + (layer.times.empty() ? static_cast<double>(i) * layer.step : layer.times[i]);
        note.gain *= layer.gain * (layer.gains.empty() ? 1.0 : layer.gains[i]);
        note.salt = layer.salt * 131 + i;
        // Holds for looping clips too: the tail of a note wraps round, but a note is not started
        // past the end.
        if (note.at >= clipDuration) continue;
        RenderLayer(note, clipDuration, offset, sr, mix, seed);
    }
}

void RenderLayer(const Layer& source, double clipDuration, double offset, int sr, Mixer& mix, std::uint64_t seed) {
    Layer layer = source;
    // Offset, start and this duration add up to the clip's length, so the release ends with the
    // clip.
    if (layer.duration <= 0) layer.duration = clipDuration - layer.at;
    const long start = static_cast<long>(std::lround((offset + layer.at) * sr));
    switch (layer.type) {
    case LayerType::Tone: RenderTone(layer, sr, start, mix); break;
    case LayerType::Fm: RenderFm(layer, sr, start, mix); break;
    case LayerType::Noise: RenderNoise(layer, sr, start, mix, seed); break;
    case LayerType::Modal: RenderModal(layer, sr, start, mix, seed); break;
    case LayerType::Bubbles: RenderBubbles(layer, sr, start, mix, seed); break;
    case LayerType::Notes: RenderNotes(source, clipDuration, offset, sr, mix, seed); break;
    }
}

}  // namespace

std::vector<double> RenderLayers(const EffectRecipe& recipe, int sampleRate, std::uint64_t seed) {
    const auto length = static_cast<std::size_t>(std::lround(recipe.duration * sampleRate));
    // Never empty, so the modulo in Mixer::Add cannot divide by zero.
    std::vector<double> buffer(std::max<std::size_t>(length, 1), 0.0);
    Mixer mix(buffer, recipe.loop);
    // One-shot clips start after a short silence; looping clips have no start to protect.
    const double offset = recipe.loop ? 0.0 : LEAD_SECONDS;
    // Layer times count from the end of the lead silence, so that silence is taken off the time
    // they can fill.
    const double contentDuration = recipe.duration - offset;
    for (const Layer& layer : recipe.layers) RenderLayer(layer, contentDuration, offset, sampleRate, mix, seed);
    return buffer;
}

Audio RenderEffect(const EffectRecipe& recipe, int sampleRate, std::uint64_t seed) {
    std::vector<double> samples = RenderLayers(recipe, sampleRate, seed);
    FinishEffect(samples, recipe, sampleRate);
    Audio audio;
    audio.sampleRate = sampleRate;
    audio.channels = 1;
    audio.samples.assign(samples.begin(), samples.end());
    return audio;
}

}  // namespace sound_synth
