// What a sound effect is made of: a clip length, levels, and a list of layers, each one voice of the
// small vocabulary below. Layers are summed, then the clip is finished (filters, fades, levels).
#pragma once

#include "tools/sound_synth/envelope.hpp"
#include "tools/sound_synth/filters.hpp"
#include "tools/sound_synth/noise_source.hpp"
#include "tools/sound_synth/wavetable.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace sound_synth {

enum class LayerType {
    Tone,     // an oscillator with a pitch sweep and vibrato
    Noise,    // coloured noise through a (sweeping) filter, optionally broken into grains
    Modal,    // a struck object: decaying partials of a material plus a strike transient, repeatable
    Fm,       // a two-operator bell or chime
    Bubbles,  // random rising blips (liquids)
    Notes,    // one voice layer played at several pitches and times (arpeggios, figures)
};

enum class Material { Wood, Stone, Metal, Glass, Bell, Skin, Soft };

// Repeated strikes of a modal layer: ratchets, rattles, creaks (very fast repeats), knocks.
struct Repeat {
    int count = 1;
    double interval = 0.1;     // seconds between the first two strikes
    double intervalEnd = -1;   // seconds between the last two; negative: same as interval
    double jitter = 0;         // relative random change of each interval, 0..1
    double pitchJitter = 0;    // semitones, random per strike
    double gainJitter = 0;     // 0..1, random loss of level per strike
    double gainEnd = 1;        // level of the last strike relative to the first
    double pitchEnd = 1;       // pitch of the last strike relative to the first
};

struct Layer {
    LayerType type = LayerType::Tone;
    double at = 0;        // start within the clip, seconds
    double duration = 0;  // seconds; resolved to the rest of the clip when not given
    double gain = 1;
    Envelope envelope;
    double lowpass = 0;   // Hz, 0: none
    double highpass = 0;  // Hz, 0: none

    // Tone, Fm, Modal, Bubbles
    Wave wave = Wave::Sine;
    double freq = 440;
    double to = 0;          // end frequency of a sweep; 0: none
    double glide = 0;       // sweep time in seconds; 0: the whole layer
    bool linearSweep = false;
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    // Fm
    double ratio = 1, index = 0, indexDecay = 0;
    // Noise
    NoiseColor color = NoiseColor::White;
    bool filtered = false;
    FilterType filter = FilterType::Lowpass;
    double cutoff = 1000, cutoffTo = 0, q = 0.707;
    double grains = 0, grainDecay = 0.01;  // grains per second, grain decay time constant
    double tremoloRate = 0, tremoloDepth = 0;
    // Modal
    Material material = Material::Wood;
    double modeDecay = 0.1;      // time constant of the lowest partial, seconds
    double strike = -1;          // strike noise level; negative: the material's own
    double bend = 0, bendTime = 0.03;  // relative pitch excess at the strike and how fast it falls
    Repeat repeat;
    // Bubbles
    double rate = 20, freqMin = 300, freqMax = 1200, rise = 0.6, bubbleDecay = 0.03;
    // Notes
    std::shared_ptr<Layer> voice;
    std::vector<double> notes;  // semitones above the voice's frequency
    std::vector<double> times;  // start of each note (seconds from the layer start); empty: i * step
    std::vector<double> gains;  // per note; empty: all 1
    double step = 0.1;

    std::uint64_t salt = 0;  // varies the noise between layers of one clip
};

struct EffectRecipe {
    double duration = 0.5;
    bool loop = false;       // rendered circularly: the end flows into the start
    double peakDb = -3;      // normalised peak
    double loudnessDb = -12; // ceiling for the loudest 50 ms (RMS); loud textures are turned down
    double lowpass = 12000;  // whole clip: keeps the top end soft
    double highpass = 30;    // whole clip (removes rumble and offset)
    std::vector<Layer> layers;
};

// `path` prefixes error messages. Throws RecipeError.
EffectRecipe ParseEffectRecipe(const nlohmann::json& json, const std::string& path);

}  // namespace sound_synth
