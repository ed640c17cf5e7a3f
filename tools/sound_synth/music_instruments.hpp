// The soft voices of the music themes. Every note is rendered on its own into a stereo pair that
// starts at the note's onset and lasts as long as it rings.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace sound_synth {

struct StereoNote {
    std::vector<double> left, right;  // `right` is unused when `mono`
    bool mono = true;
};

// `instrument`: pad (slow detuned triangles), bass (round sine), flute (breathy sine with late
// vibrato), bell and celesta (gentle two-operator tones), marimba (struck bar), pluck (darkening
// triangle). `held` is how long the note is held, in seconds; `velocity` 0..1. `note` is reused
// from note to note to spare allocations.
void RenderInstrumentNote(const std::string& instrument, double freq, double held, double velocity, int sampleRate, StereoNote& note);

inline double MidiToFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace sound_synth
