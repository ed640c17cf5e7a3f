/*
 * Renders single notes by reading wave tables with a running phase and shaping each sample with an
 * envelope. RenderInstrumentNote picks the voice by name; the voice sizes the buffers, sets `mono`
 * and overwrites what the previous note left. Flute, bass and pad follow the held time and add a
 * release, while the struck and plucked voices ring for a length of their own and ignore it. The
 * voices share the smooth-step table, the Decay class and the phase helper, and keep no state
 * between notes.
 */
#include "tools/sound_synth/music_instruments.hpp"

#include "tools/sound_synth/envelope.hpp"
#include "tools/sound_synth/filters.hpp"
#include "tools/sound_synth/wavetable.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {

namespace {

// The 10 ms minimum keeps a buffer from being empty when the requested time is zero or negative.
std::size_t Frames(double seconds, int sr) { return static_cast<std::size_t>(std::max(seconds, 0.01) * sr); }

// SmoothStep01 from a table: the envelopes of the music call it for nearly every sample.
constexpr int SMOOTH_STEPS = 1024;
const std::vector<double> SMOOTH_TABLE = [] {
    std::vector<double> t(SMOOTH_STEPS + 2);
    for (int i = 0; i <= SMOOTH_STEPS + 1; ++i) t[static_cast<std::size_t>(i)] = SmoothStep01(static_cast<double>(i) / SMOOTH_STEPS);
    return t;
}();

// Interpolates between neighbouring entries: u = 0.3 gives p = 307.2, so the result lies 0.2 of
// the way from entry 307 to 308. The early returns keep the index at 1023 or below, so i + 1 stays
// inside the table.
inline double FastSmoothStep(double u) {
    if (u <= 0) return 0;
    if (u >= 1) return 1;
    double p = u * SMOOTH_STEPS;
    auto i = static_cast<std::size_t>(p);
    return SMOOTH_TABLE[i] + (SMOOTH_TABLE[i + 1] - SMOOTH_TABLE[i]) * (p - static_cast<double>(i));
}

// Attack to full, hold, then release after `held`.
inline double HeldEnvelope(double t, double attack, double held, double release) {
    // The attack and release factors are multiplied, so a note let go during its attack has no
    // jump: the attack goes on rising while the release pulls the level down to zero at held +
    // release.
    double v = t < attack ? FastSmoothStep(t / attack) : 1.0;
    if (t > held) v *= FastSmoothStep(1.0 - (t - held) / release);
    return v;
}

// exp(-t / tau) one sample at a time.
class Decay {
public:
    // One multiplication per sample replaces an exp call. Next must be called exactly once per
    // sample; the first call gives 1.0, and after tau * sr calls the value is about 0.37.
    Decay(double tau, int sr) : _step(std::exp(-1.0 / (tau * sr))) {}
    double Next() {
        double v = _value;
        _value *= _step;
        return v;
    }

private:
    double _step;
    double _value = 1.0;
};

const WaveTable& SineTable() { return WaveTable::Get(Wave::Sine, 1); }

// Advances a phase kept in [0, 1).
inline void Advance(double& phase, double step) {
    phase += step;
    // A single subtraction is enough only while `step` is below 1, that is, while the frequency
    // stays under the sample rate.
    if (phase >= 1.0) phase -= 1.0;
}


void Flute(double f, double held, double velocity, int sr, StereoNote& note) {
    static const WaveTable table({1.0, 0.16, 0.05});
    const double release = 0.35;
    note.mono = true;
    auto& out = note.left;
    out.assign(Frames(held + release, sr), 0.0);
    Decay settle(0.6, sr);
    double phase = 0, ratio = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        if (i % 32 == 0) {  // a slow vibrato that grows in after the attack
            double vibrato = 0.1 * FastSmoothStep((t - 0.3) / 0.5) * std::sin(2.0 * std::numbers::pi * 4.6 * t);
            // The vibrato is in semitones, hence the division by 12. Its full depth of 0.1 takes
            // 440 Hz to about 442.5 Hz. It is zero until 0.3 s and fully in at 0.8 s; updating
            // every 32 samples spares most of the sin and exp2 calls.
            ratio = std::exp2(vibrato / 12.0);
        }
        Advance(phase, f * ratio / sr);
        // The level settles from full towards 0.85 while the note is held; after 0.6 s it is about
        // 0.91.
        double env = HeldEnvelope(t, 0.07, held, release) * (0.85 + 0.15 * settle.Next());
        out[i] = table.ReadCycle(phase) * env * velocity;
    }
}

void FmVoice(double f, double velocity, int sr, double ratio, double index, double indexDecay, double decay, StereoNote& note) {
    const WaveTable& sine = SineTable();
    note.mono = true;
    auto& out = note.left;
    // Five time constants: the amplitude has fallen below 1% when the buffer ends.
    out.assign(Frames(decay * 5.0, sr), 0.0);
    Decay idx(indexDecay, sr), amp(decay, sr);
    double carrier = 0, modulator = 0;
    // The index is in radians but the phases are in cycles, so 0.9 becomes about 0.143.
    const double indexCycles = index / (2.0 * std::numbers::pi);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double env = (t < 0.004 ? FastSmoothStep(t / 0.004) : 1.0) * amp.Next();
        // The modulation can push the carrier's phase below 0 or above 1, so it goes through Read,
        // while the plain modulator phase uses ReadCycle. The index fades faster than the
        // amplitude for both callers, so the tone gets purer as it rings.
        out[i] = sine.Read(carrier + indexCycles * idx.Next() * sine.ReadCycle(modulator)) * env * velocity;
        Advance(carrier, f / sr);
        Advance(modulator, f * ratio / sr);
    }
}

void Marimba(double f, double velocity, int sr, StereoNote& note) {
    const WaveTable& sine = SineTable();
    // Higher notes die away sooner: 0.55 s at 440 Hz, about 0.45 s at 880 Hz.
    const double tau = 0.55 * std::pow(440.0 / f, 0.3);
    const double ratios[3] = {1.0, 3.99, 9.9};
    const double amps[3] = {1.0, 0.14, 0.025};
    const double taus[3] = {tau, tau * 0.22, tau * 0.08};
    note.mono = true;
    auto& out = note.left;
    out.assign(Frames(tau * 6.0, sr), 0.0);
    for (int m = 0; m < 3; ++m) {
        // Leaves out partials above 9 kHz. For a 1000 Hz note the third, at 9900 Hz, is skipped
        // and the second, at 3990 Hz, stays.
        if (f * ratios[m] > 9000) continue;
        Decay decay(taus[m], sr);
        double phase = 0;
        const double step = f * ratios[m] / sr;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += amps[m] * decay.Next() * sine.ReadCycle(phase);
            Advance(phase, step);
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= FastSmoothStep(static_cast<double>(i) / sr / 0.0015) * velocity;
}

void Pluck(double f, double velocity, int sr, StereoNote& note) {
    note.mono = true;
    auto& out = note.left;
    out.assign(Frames(1.8, sr), 0.0);
    const WaveTable& table = WaveTable::Get(Wave::Triangle, WaveTable::HarmonicsFor(Wave::Triangle, f, 6000));
    OnePole tone(3000, sr);
    Decay amp(0.35, sr), brightness(0.25, sr);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        double b = brightness.Next();
        // The cutoff falls from 3000 Hz towards 900 Hz and is near 1670 Hz after 0.25 s. It is
        // reset only every 32 samples to save work.
        if (i % 32 == 0) tone.Set(900 + 2100 * b, sr);
        double env = FastSmoothStep(t / 0.003) * amp.Next();
        out[i] = tone.Process(table.ReadCycle(phase)) * env * velocity;
        Advance(phase, f / sr);
    }
}

void Pad(double f, double held, double velocity, int sr, StereoNote& note) {
    const double attack = 1.2, release = 1.6;
    note.mono = false;
    note.left.assign(Frames(held + release, sr), 0.0);
    note.right.assign(note.left.size(), 0.0);
    const WaveTable& table = WaveTable::Get(Wave::Triangle, 8);
    // Two slightly detuned voices per side, detuned differently left and right, starting at
    // different phases: a slow, wide shimmer.
    const double l0 = f * std::exp2(-7.0 / 1200.0) / sr, l1 = f * std::exp2(3.0 / 1200.0) / sr;
    // Detuning is in cents, 1200 to the octave. On both sides the two voices are 10 cents apart,
    // so at 440 Hz each side beats about 2.5 times a second.
    const double r0 = f * std::exp2(6.0 / 1200.0) / sr, r1 = f * std::exp2(-4.0 / 1200.0) / sr;
    double pl0 = 0.0, pl1 = 0.41, pr0 = 0.13, pr1 = 0.61;
    OnePole toneL(1400, sr), toneR(1400, sr);
    const double dt = 1.0 / sr;
    for (std::size_t i = 0; i < note.left.size(); ++i) {
        // The 0.5 makes up for adding two voices per side.
        double env = HeldEnvelope(static_cast<double>(i) * dt, attack, held, release) * velocity * 0.5;
        note.left[i] = toneL.Process(table.ReadCycle(pl0) + table.ReadCycle(pl1)) * env;
        note.right[i] = toneR.Process(table.ReadCycle(pr0) + table.ReadCycle(pr1)) * env;
        Advance(pl0, l0);
        Advance(pl1, l1);
        Advance(pr0, r0);
        Advance(pr1, r1);
    }
}

void Bass(double f, double held, double velocity, int sr, StereoNote& note) {
    static const WaveTable table({1.0, 0.2, 0.06});
    const double release = 0.22;
    note.mono = true;
    auto& out = note.left;
    out.assign(Frames(held + release, sr), 0.0);
    Decay settle(0.5, sr);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / sr;
        Advance(phase, f / sr);
        double env = HeldEnvelope(t, 0.015, held, release) * (0.72 + 0.28 * settle.Next());
        out[i] = table.ReadCycle(phase) * env * velocity;
    }
}

}  // namespace

// An unlisted name is played as a pad, not refused; ParseMusicRecipe limits the names before they
// get here.
void RenderInstrumentNote(const std::string& instrument, double freq, double held, double velocity, int sampleRate, StereoNote& note) {
    if (instrument == "flute") Flute(freq, held, velocity, sampleRate, note);
    else if (instrument == "bell") FmVoice(freq, velocity, sampleRate, 3.5, 0.9, 0.35, 0.9, note);
    else if (instrument == "celesta") FmVoice(freq, velocity, sampleRate, 4.0, 0.8, 0.12, 0.55, note);
    else if (instrument == "marimba") Marimba(freq, velocity, sampleRate, note);
    else if (instrument == "pluck") Pluck(freq, velocity, sampleRate, note);
    else if (instrument == "bass") Bass(freq, held, velocity, sampleRate, note);
    else Pad(freq, held, velocity, sampleRate, note);
}

}  // namespace sound_synth
