// Measurements of a finished clip, and the limits every clip of the game keeps.
#pragma once

#include "tools/sound_synth/recipe_book.hpp"
#include "tools/sound_synth/wav_file.hpp"

#include <string>
#include <vector>

namespace sound_synth {

constexpr double EFFECT_MIN_SECONDS = 0.05;
constexpr double EFFECT_MAX_SECONDS = 2.0;
constexpr double MUSIC_MIN_SECONDS = 60.0;
constexpr double PEAK_MAX_DB = -1.0;    // headroom: nothing near clipping
constexpr double PEAK_MIN_DB = -12.0;   // and nothing uselessly quiet
constexpr double EDGE_MAX = 0.01;       // -40 dBFS: the first and last millisecond of an effect
// A theme's end meets its start: the step there is like the steps around it (no click), and the
// level does not dip or jump (no gap, no fade).
constexpr double SEAM_STEP_RATIO = 1.5;
constexpr double SEAM_LEVEL_DB = 12.0;

struct ClipStats {
    double seconds = 0;
    int channels = 0;
    int sampleRate = 0;
    double peakDb = -200;
    double rmsDb = -200;       // over the whole clip
    double loudestDb = -200;   // loudest 50 ms, RMS
    double headPeak = 0;       // first millisecond, linear
    double tailPeak = 0;       // last millisecond, linear
    double seam = 0;           // |last - first| sample, largest over the channels
    double seamStep = 0;       // largest step between neighbours within 10 ms of the seam
    double headRmsDb = -200;   // first 100 ms
    double tailRmsDb = -200;   // last 100 ms
    double centroidHz = 0;     // power-weighted spectral centroid
};

ClipStats MeasureClip(const Audio& audio);

// What is wrong with a clip made from `recipe`; empty when it keeps every limit above.
std::vector<std::string> CheckClip(const SoundRecipe& recipe, int sampleRate, const ClipStats& stats);

}  // namespace sound_synth
