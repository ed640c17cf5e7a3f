// A looping music theme as data: tempo, one chord symbol and one melody line per bar, and the parts
// that play them (pad, bass, arpeggio, melody, a melody double), each with a per-bar level mask.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace sound_synth {

enum class PartRole { Pad, Bass, Arpeggio, Melody, Double };

struct MusicPart {
    PartRole role = PartRole::Pad;
    std::string instrument;   // see music_instruments.hpp
    std::string pattern;      // bass: held, rootfifth, walk; arpeggio: updown8, broken8, rolling
    double gain = 0.3;
    double pan = 0;           // -1 left .. 1 right
    double reverb = 0.3;      // send level
    double delay = 0;         // send level
    int octave = 0;           // shift in octaves (for a double)
    std::string bars;         // one digit per bar, 0 silent .. 9 full; empty: all full
};

struct MusicRecipe {
    double bpm = 80;
    int beatsPerBar = 4;
    std::vector<std::string> chords;  // per bar: "Dm9" or "A7sus4:2 A7:2" (beats)
    std::vector<std::string> melody;  // per bar: "A4:1.5 D5:0.5 r:2" (note:beats, r = rest)
    std::vector<MusicPart> parts;
    double reverbSize = 0.8, reverbDamp = 0.4, reverbMix = 0.3;
    double delayBeats = 0.75, delayFeedback = 0.3;
    double lowpass = 7000;
    double peakDb = -3;

    int bars() const { return static_cast<int>(chords.size()); }
    double seconds() const { return bars() * beatsPerBar * 60.0 / bpm; }
};

// What the bars mean, in beats from the start of the loop.
struct ChordSpan {
    double start = 0, beats = 0;
    int root = 0;               // pitch class 0..11, C = 0
    int bass = 0;               // pitch class of the bass note (slash chords), else the root
    std::vector<int> intervals; // semitones above the root
};

struct NoteEvent {
    double start = 0, beats = 0;
    int midi = 60;
};

struct Score {
    double totalBeats = 0;
    std::vector<ChordSpan> chords;
    std::vector<NoteEvent> melody;
};

// Throws RecipeError naming the bar and token.
MusicRecipe ParseMusicRecipe(const nlohmann::json& json, const std::string& path);
Score BuildScore(const MusicRecipe& recipe, const std::string& path);

// "C#4" -> 61; throws RecipeError.
int ParseNoteName(const std::string& text, const std::string& path);

}  // namespace sound_synth
