/*
 * Turns the JSON of one sound effect into an EffectRecipe, giving a range for each number it
 * reads. ParseEffectRecipe takes the clip-wide values, then hands each entry of the layer list to
 * ParseLayer, which reads the keys shared by the layer types before those of its own type.
 * ParseLayer calls itself once more for the voice of a notes layer. Some defaults, 0 or negative,
 * stand for a value that was not given; the renderer settles what they mean.
 */
#include "tools/sound_synth/effect_recipe.hpp"

#include "tools/sound_synth/json_reader.hpp"

namespace sound_synth {

namespace {

constexpr double MAX_SECONDS = 10.0;

// Every name without a branch becomes Soft, so the names in ParseLayer's material choice must
// match the branches here. A new material also needs an enum value and a row in ModesOf at the
// same position.
Material ParseMaterial(const std::string& name) {
    if (name == "wood") return Material::Wood;
    if (name == "stone") return Material::Stone;
    if (name == "metal") return Material::Metal;
    if (name == "glass") return Material::Glass;
    if (name == "bell") return Material::Bell;
    if (name == "skin") return Material::Skin;
    return Material::Soft;
}

Layer ParseLayer(const nlohmann::json& json, const std::string& path, bool insideNotes);

// Shared by tone, fm and modal layers. Noise layers read their own 'to' as a cutoff and take no
// glide or sweep, so their cutoff moves exponentially over the whole layer.
void ParsePitch(JsonReader& r, Layer& layer) {
    layer.freq = r.RequiredNumber("freq", 10, 20000);
    layer.to = r.Number("to", 0, 10, 20000);
    layer.glide = r.Number("glide", 0, 0, MAX_SECONDS);
    layer.linearSweep = r.Choice("sweep", "exp", {"exp", "linear"}) == "linear";
}

void ParseRepeat(const nlohmann::json& json, const std::string& path, Repeat& repeat) {
    JsonReader r(json, path);
    repeat.count = r.Integer("count", 1, 1, 400);
    repeat.interval = r.Number("interval", 0.1, 0.001, MAX_SECONDS);
    // The default lies outside the accepted range, so -1 marks an absent key and RenderModal keeps
    // the first interval throughout. 'swell' and 'strike' in ParseLayer work the same way.
    repeat.intervalEnd = r.Number("intervalEnd", -1, 0.001, MAX_SECONDS);
    repeat.jitter = r.Number("jitter", 0, 0, 0.9);
    repeat.pitchJitter = r.Number("pitchJitter", 0, 0, 12);
    repeat.gainJitter = r.Number("gainJitter", 0, 0, 1);
    repeat.gainEnd = r.Number("gainEnd", 1, 0, 4);
    repeat.pitchEnd = r.Number("pitchEnd", 1, 0.1, 10);
    r.Finish();
}

Layer ParseLayer(const nlohmann::json& json, const std::string& path, bool insideNotes) {
    JsonReader r(json, path);
    Layer layer;
    std::string type = r.Choice("type", "", {"tone", "noise", "modal", "fm", "bubbles", "notes"});
    layer.at = r.Number("at", 0, 0, MAX_SECONDS);
    layer.duration = r.Number("dur", 0, 0.001, MAX_SECONDS);
    layer.gain = r.Number("gain", 1, 0, 10);
    if (type != "notes") {  // a figure of notes takes its shape and colour from its voice
        layer.envelope.attack = r.Number("attack", 0.002, 0, MAX_SECONDS);
        layer.envelope.decay = r.Number("decay", 0, 0, MAX_SECONDS);
        layer.envelope.release = r.Number("release", 0.01, 0, MAX_SECONDS);
        layer.envelope.swell = r.Number("swell", -1, 0, 1);
        layer.lowpass = r.Number("lowpass", 0, 20, 20000);
        layer.highpass = r.Number("highpass", 0, 10, 20000);
    }

    if (type == "tone") {
        layer.type = LayerType::Tone;
        std::string wave = r.Choice("wave", "sine", {"sine", "triangle", "square", "saw"});
        ParseWave(wave, layer.wave);
        ParsePitch(r, layer);
        layer.vibratoRate = r.Number("vibratoRate", 0, 0, 40);
        layer.vibratoDepth = r.Number("vibratoDepth", 0, 0, 12);
    } else if (type == "fm") {
        layer.type = LayerType::Fm;
        ParsePitch(r, layer);
        layer.ratio = r.Number("ratio", 1, 0.01, 20);
        layer.index = r.Number("index", 1, 0, 20);
        layer.indexDecay = r.Number("indexDecay", 0, 0, MAX_SECONDS);
    } else if (type == "noise") {
        layer.type = LayerType::Noise;
        std::string color = r.Choice("color", "white", {"white", "pink", "brown"});
        layer.color = color == "pink" ? NoiseColor::Pink : color == "brown" ? NoiseColor::Brown : NoiseColor::White;
        std::string filter = r.Choice("filter", "none", {"none", "lowpass", "highpass", "bandpass"});
        layer.filtered = filter != "none";
        // With the filter "none" this ends up as Lowpass, which has no effect because RenderNoise
        // checks filtered first.
        layer.filter = filter == "highpass" ? FilterType::Highpass : filter == "bandpass" ? FilterType::Bandpass : FilterType::Lowpass;
        if (layer.filtered) {
            layer.cutoff = r.RequiredNumber("cutoff", 20, 20000);
            layer.cutoffTo = r.Number("to", 0, 20, 20000);
            layer.q = r.Number("q", 0.707, 0.1, 40);
        }
        layer.grains = r.Number("grains", 0, 0, 5000);
        layer.grainDecay = r.Number("grainDecay", 0.01, 0.0005, 1);
        layer.tremoloRate = r.Number("tremoloRate", 0, 0, 60);
        layer.tremoloDepth = r.Number("tremoloDepth", 0, 0, 1);
    } else if (type == "modal") {
        layer.type = LayerType::Modal;
        layer.material = ParseMaterial(r.Choice("material", "", {"wood", "stone", "metal", "glass", "bell", "skin", "soft"}));
        ParsePitch(r, layer);
        if (layer.to > 0) r.Fail("to", "is not used by a struck object (use 'bend' or a repeat's 'pitchEnd')");
        // The same key was read above as the envelope's decay. Here it is the ring time of the
        // partials, and the envelope's copy must be cleared: it runs over the whole layer, so it
        // would also fade the later strikes of a repeat.
        layer.modeDecay = r.RequiredNumber("decay", 0.001, MAX_SECONDS);
        layer.envelope.decay = 0;  // the partials decay by themselves
        layer.strike = r.Number("strike", -1, 0, 4);
        layer.bend = r.Number("bend", 0, 0, 4);
        layer.bendTime = r.Number("bendTime", 0.03, 0.001, 2);
        if (r.Has("repeat")) ParseRepeat(r.Object("repeat"), r.path() + ", repeat", layer.repeat);
    } else if (type == "bubbles") {
        layer.type = LayerType::Bubbles;
        layer.rate = r.RequiredNumber("rate", 0.1, 400);
        layer.freqMin = r.RequiredNumber("freqMin", 50, 10000);
        // freqMin is the lower bound here, so the frequency ratio in RenderBubbles is at least 1.
        layer.freqMax = r.RequiredNumber("freqMax", layer.freqMin, 12000);
        layer.rise = r.Number("rise", 0.6, 0, 4);
        layer.bubbleDecay = r.Number("bubbleDecay", 0.03, 0.002, 0.5);
    } else {
        // insideNotes is true only while a voice is being read, which limits the nesting to one
        // level.
        if (insideNotes) r.Fail("type", "of a note voice cannot be \"notes\" again");
        layer.type = LayerType::Notes;
        layer.voice = std::make_shared<Layer>(ParseLayer(r.Object("voice"), r.path() + ", voice", true));
        // RenderNotes makes a note by scaling the voice's freq, which the noise and bubbles
        // renderers do not read.
        if (layer.voice->type == LayerType::Noise || layer.voice->type == LayerType::Bubbles) {
            r.Fail("voice", "must have a pitch (tone, fm or modal)");
        }
        layer.notes = r.Numbers("notes", -48, 48);
        if (layer.notes.empty()) r.Fail("notes", "must list at least one note (semitones)");
        layer.times = r.Numbers("times", 0, MAX_SECONDS);
        if (!layer.times.empty() && layer.times.size() != layer.notes.size()) r.Fail("times", "must have one entry per note");
        layer.gains = r.Numbers("gains", 0, 10);
        if (!layer.gains.empty() && layer.gains.size() != layer.notes.size()) r.Fail("gains", "must have one entry per note");
        layer.step = r.Number("step", 0.1, 0, MAX_SECONDS);
    }
    r.Finish();
    return layer;
}

}  // namespace

EffectRecipe ParseEffectRecipe(const nlohmann::json& json, const std::string& path) {
    JsonReader r(json, path);
    EffectRecipe recipe;
    recipe.duration = r.RequiredNumber("duration", 0.01, MAX_SECONDS);
    recipe.loop = r.Bool("loop", false);
    recipe.peakDb = r.Number("peakDb", -3, -30, -0.5);
    recipe.loudnessDb = r.Number("loudnessDb", -12, -40, 0);
    recipe.lowpass = r.Number("lowpass", recipe.lowpass, 100, 20000);
    recipe.highpass = r.Number("highpass", 30, 10, 5000);
    // The text is read and dropped; the recipe has no field for it.
    r.String("about", "");
    const auto& layers = r.RequiredArray("layers");
    if (layers.empty()) r.Fail("layers", "must hold at least one layer");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Layer layer = ParseLayer(layers[i], path + ", layers[" + std::to_string(i) + "]", false);
        // A layer without a duration gets the time left after 'at', so a start at 0.5 in a clip of
        // 0.5 seconds would leave it nothing to play.
        if (layer.at >= recipe.duration) {
            throw RecipeError(path + ", layers[" + std::to_string(i) + "]: 'at' lies beyond the clip's duration");
        }
        // Salts start at 1 and follow the position in the list, so reordering the layers changes
        // their noise even when the seed stays the same.
        layer.salt = i + 1;
        recipe.layers.push_back(std::move(layer));
    }
    r.Finish();
    return recipe;
}

}  // namespace sound_synth
