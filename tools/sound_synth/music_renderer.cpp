/*
 * Renders a score into an interleaved stereo loop in three stages that share one set of
 * loop-length buses. Each part first turns chords or melody into notes, which are added to the dry
 * and send buses at positions taken modulo the loop. The sends then become echoes and reverb on
 * the left and right buses, and the result is filtered and scaled to the recipe's peak. One random
 * generator runs through all parts in order, so reordering parts or notes changes the timing
 * jitter of what follows, while the same recipe and seed repeat it.
 */
#include "tools/sound_synth/music_renderer.hpp"

#include "tools/sound_synth/filters.hpp"
#include "tools/sound_synth/mastering.hpp"
#include "tools/sound_synth/music_instruments.hpp"
#include "tools/sound_synth/noise_source.hpp"
#include "tools/sound_synth/reverb.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound_synth {

namespace {

// Four buffers of one common length, so a single index serves them all. The reverb and delay buses
// are mono sends, and their effects end up in left and right.
struct Buses {
    std::vector<double> left, right, reverb, delay;
    explicit Buses(std::size_t frames) : left(frames, 0.0), right(frames, 0.0), reverb(frames, 0.0), delay(frames, 0.0) {}
};

class MusicPlayer {
public:
    // The loop length is rounded once to whole frames and everything wraps at it. For example, 8
    // bars of 4 beats at 80 bpm last 24 s, or 1058400 frames at 44100 Hz.
    MusicPlayer(const MusicRecipe& recipe, int sampleRate, std::uint64_t seed)
        : _recipe(recipe),
          _sr(sampleRate),
          _secondsPerBeat(60.0 / recipe.bpm),
          _frames(static_cast<std::size_t>(std::llround(recipe.seconds() * sampleRate))),
          _buses(_frames),
          _rng(seed) {}

    // The order matters: the effects need the finished sends, and the peak can only be measured
    // once the wet signal is in. The buses accumulate and are altered in place, so a player is
    // good for one render.
    Audio Render(const Score& score) {
        for (const MusicPart& part : _recipe.parts) PlayPart(part, score);
        AddEffects();
        return Master();
    }

private:
    // Scales the mask digit of the bar holding this beat to 0..1. In 4/4, beat 9.5 falls in bar
    // index 2, so the mask "059" gives 1.0. Beats beyond the mask reuse its last digit.
    double BarLevel(const MusicPart& part, double beat) const {
        if (part.bars.empty()) return 1.0;
        auto bar = static_cast<std::size_t>(beat / _recipe.beatsPerBar);
        bar = std::min(bar, part.bars.size() - 1);
        return (part.bars[bar] - '0') / 9.0;
    }

    // Adds a note at `beat` (wrapping round the loop), with a touch of human timing.
    void AddNote(const MusicPart& part, double midi, double beat, double heldBeats, double velocity, bool humanise) {
        // The level comes from the written beat, before jitter, so a downbeat that lands slightly
        // early keeps its own bar's level. Silent notes leave before drawing random numbers, so
        // muting a bar also shifts the jitter of later notes.
        double level = BarLevel(part, beat);
        if (level <= 0 || velocity <= 0) return;
        double seconds = beat * _secondsPerBeat;
        if (humanise) {
            // Up to 4 ms early or late, and up to 6 percent softer or louder.
            seconds += _rng.Signed() * 0.004;
            velocity *= 1.0 + 0.06 * _rng.Signed();
        }
        StereoNote& note = _scratch;
        RenderInstrumentNote(part.instrument, MidiToFrequency(midi), heldBeats * _secondsPerBeat, velocity * level * part.gain, _sr, note);
        const std::vector<double>& right = note.mono ? note.left : note.right;
        // Equal-power panning, scaled so that the centre has unit gain: pan 0 gives 1.0 on both
        // sides, pan -1 gives about 1.414 on the left and 0 on the right.
        const double angle = (part.pan + 1.0) * std::numbers::pi / 4.0;
        const double gl = std::cos(angle) * std::numbers::sqrt2, gr = std::sin(angle) * std::numbers::sqrt2;
        long start = static_cast<long>(std::lround(seconds * _sr));
        const auto size = static_cast<long>(_frames);
        // Jitter can pull a note at beat 0 to a negative start, and % keeps the sign in C++. With
        // a size of 1000, a start of -100 becomes 900, near the loop's end.
        start = ((start % size) + size) % size;
        std::size_t at = static_cast<std::size_t>(start);
        for (std::size_t i = 0; i < note.left.size(); ++i) {
            _buses.left[at] += note.left[i] * gl;
            _buses.right[at] += right[i] * gr;
            // The sends use the signal before panning, so moving a part sideways does not change
            // how much echo or reverb it gets.
            double mono = 0.5 * (note.left[i] + right[i]);
            _buses.reverb[at] += mono * part.reverb;
            _buses.delay[at] += mono * part.delay;
            // Wrapping here carries a ringing note into the loop's start; one longer than the loop
            // goes round again and adds to itself.
            if (++at == _frames) at = 0;
        }
    }

    // The pad keeps the chord's own spacing and moves its root as little as possible.
    void PlayPad(const MusicPart& part, const Score& score) {
        int previousRoot = 50;
        for (const ChordSpan& chord : score.chords) {
            // The extra + 12 keeps the remainder positive. Pitch class 0 gives -9, then 3, so the
            // root is 48.
            int root = 45 + ((chord.root - 45) % 12 + 12) % 12;  // 45..56
            // Only roots 45..48 can move up, because of the limit of 60. After a root of 56, pitch
            // class 9 takes 57 (one semitone away) instead of 45 (eleven away).
            if (std::abs(root + 12 - previousRoot) < std::abs(root - previousRoot) && root + 12 <= 60) root += 12;
            previousRoot = root;
            const double voices = static_cast<double>(chord.intervals.size());
            for (int interval : chord.intervals) {
                // The extra 0.15 beats overlap the next chord, so there is no gap between them.
                // Dividing by the square root of the voice count keeps thick chords from getting
                // much louder: four voices play at 0.5 each. Without jitter the voices start
                // together.
                AddNote(part, root + interval + 12 * part.octave, chord.start, chord.beats + 0.15, 1.0 / std::sqrt(voices), false);
            }
        }
    }

    void PlayBass(const MusicPart& part, const Score& score) {
        for (const ChordSpan& chord : score.chords) {
            int bass = 36 + chord.bass + 12 * part.octave;  // C2..B2
            // Keeps the fifth inside the same octave by taking the one below when needed: 36 pairs
            // with 43, but 43 pairs with 38 because 50 would be too high.
            int fifth = bass + 7 >= 48 + 12 * part.octave ? bass - 5 : bass + 7;
            if (part.pattern == "held") {
                AddNote(part, bass, chord.start, chord.beats * 0.96, 1.0, true);
            } else if (part.pattern == "rootfifth") {
                // Root and fifth alternate every two beats, the last note cut to what remains of
                // the chord. The small margin stops rounding in the length from adding a tiny
                // extra note.
                for (double b = 0; b < chord.beats - 1e-9; b += 2) {
                    bool root = static_cast<int>(b / 2) % 2 == 0;
                    AddNote(part, root ? bass : fifth, chord.start + b, std::min(2.0, chord.beats - b) * 0.92, root ? 1.0 : 0.85, true);
                }
            } else {  // walk
                // Also the fallback for any other pattern name. A four-beat chord on 36 plays 36,
                // 43, 48, 43.
                const int steps[4] = {bass, fifth, bass + 12, fifth};
                for (int b = 0; b < static_cast<int>(std::round(chord.beats)); ++b) {
                    AddNote(part, steps[b % 4], chord.start + b, 0.85, b == 0 ? 1.0 : 0.75, true);
                }
            }
        }
    }

    // The tables hold positions in the sorted tone list, not semitones, so one pattern fits any
    // chord. The count restarts with each chord, which therefore begins on its lowest tone.
    void PlayArpeggio(const MusicPart& part, const Score& score) {
        static const int UPDOWN[8] = {0, 1, 2, 3, 4, 3, 2, 1};
        static const int BROKEN[8] = {0, 2, 1, 3, 2, 4, 3, 1};
        static const int ROLLING[4] = {0, 1, 2, 1};
        for (const ChordSpan& chord : score.chords) {
            // Chord tones from the root upwards within about an octave and a half above middle C.
            std::vector<int> tones;
            int root = 60 + chord.root + 12 * part.octave;
            // Folds the upper half of the octave down, so roots span 54..65 before the part's
            // octave shift.
            if (root >= 66 + 12 * part.octave) root -= 12;
            for (int interval : chord.intervals) tones.push_back(root + interval);
            tones.push_back(root + 12);
            // Three-note chords get a second upper tone to reach the five that the patterns use:
            // intervals 0, 4, 7 on 60 give 60, 64, 67, 72, 76. This relies on the chord having at
            // least two intervals.
            if (chord.intervals.size() < 4) tones.push_back(root + chord.intervals[1] + 12);
            std::sort(tones.begin(), tones.end());
            const bool quarters = part.pattern == "rolling";
            const double step = quarters ? 1.0 : 0.5;
            int count = static_cast<int>(std::round(chord.beats / step));
            for (int k = 0; k < count; ++k) {
                int index = part.pattern == "broken8" ? BROKEN[k % 8] : quarters ? ROLLING[k % 4] : UPDOWN[k % 8];
                // A two-interval chord yields only four tones, so index 4 falls back to 3.
                index = std::min(index, static_cast<int>(tones.size()) - 1);
                // Eighths between beats are softer, counted from the chord's start. Rolling
                // quarters all fall on whole beats and keep full accent.
                double accent = (k * step == std::floor(k * step)) ? 1.0 : 0.78;
                AddNote(part, tones[static_cast<std::size_t>(index)], chord.start + k * step, quarters ? 1.5 : 0.6, accent, true);
            }
        }
    }

    // A double runs through the same code with its own octave and draws its own jitter, so it does
    // not line up exactly with the melody.
    void PlayMelody(const MusicPart& part, const Score& score) {
        for (const NoteEvent& note : score.melody) {
            double inBar = std::fmod(note.start, _recipe.beatsPerBar);
            // Bar starts are strongest, other beats a little softer, off-beats softest: a start of
            // 5.5 in 4/4 is 1.5 into its bar and gets 0.8.
            double accent = inBar == 0 ? 1.0 : std::fmod(inBar, 1.0) == 0 ? 0.9 : 0.8;
            AddNote(part, note.midi + 12 * part.octave, note.start, note.beats * 0.92, accent, true);
        }
    }

    void PlayPart(const MusicPart& part, const Score& score) {
        switch (part.role) {
        case PartRole::Pad: PlayPad(part, score); break;
        case PartRole::Bass: PlayBass(part, score); break;
        case PartRole::Arpeggio: PlayArpeggio(part, score); break;
        case PartRole::Melody:
        case PartRole::Double: PlayMelody(part, score); break;
        }
    }

    void AddEffects() {
        std::vector<double> echoL(_frames, 0.0), echoR(_frames, 0.0);
        long delay = std::lround(_recipe.delayBeats * _secondsPerBeat * _sr);
        // Echoes go to separate buffers first because they are needed twice, in the dry mix and in
        // the reverb send. A delay of zero leaves them silent.
        AddLoopedPingPong(_buses.delay, echoL, echoR, delay, _recipe.delayFeedback, _sr);
        for (std::size_t i = 0; i < _frames; ++i) {
            _buses.left[i] += echoL[i];
            _buses.right[i] += echoR[i];
            _buses.reverb[i] += 0.3 * (echoL[i] + echoR[i]);
        }
        AddLoopedReverb(_buses.reverb, _buses.left, _buses.right, {_recipe.reverbSize, _recipe.reverbDamp}, _recipe.reverbMix, _sr);
    }

    Audio Master() {
        for (auto* channel : {&_buses.left, &_buses.right}) {
            // Fresh filters for each channel keep one side's state out of the other. The second
            // filter reads what the first wrote back.
            for (auto filter : {Biquad(FilterType::Highpass, 35, 0.707, _sr), Biquad(FilterType::Lowpass, _recipe.lowpass, 0.6, _sr)}) {
                for (double v : *channel) filter.Process(v);  // once round, so the loop has no seam
                for (double& v : *channel) v = filter.Process(v);
            }
        }
        // Measured after filtering, which changes the peaks. One gain for both sides preserves the
        // stereo balance, and a silent loop keeps gain 1 instead of dividing by zero.
        double peak = std::max(Peak(_buses.left), Peak(_buses.right));
        double gain = peak > 0 ? DbToGain(_recipe.peakDb) / peak : 1.0;
        Audio audio;
        audio.sampleRate = _sr;
        audio.channels = 2;
        audio.samples.resize(_frames * 2);
        for (std::size_t i = 0; i < _frames; ++i) {
            audio.samples[2 * i] = static_cast<float>(_buses.left[i] * gain);
            audio.samples[2 * i + 1] = static_cast<float>(_buses.right[i] * gain);
        }
        return audio;
    }

    // Borrowed, so the recipe must outlive the player.
    const MusicRecipe& _recipe;
    int _sr;
    double _secondsPerBeat;
    // Must stay declared before the buses, which are sized from it during construction.
    std::size_t _frames;
    Buses _buses;
    Rng _rng;
    StereoNote _scratch;
};

}  // namespace

Audio RenderMusic(const MusicRecipe& recipe, int sampleRate, std::uint64_t seed) {
    Score score = BuildScore(recipe, "music");
    MusicPlayer player(recipe, sampleRate, seed);
    return player.Render(score);
}

}  // namespace sound_synth
