/*
 * Measures a decoded clip and compares the figures with the limits for its kind. MeasureClip turns
 * the samples into a ClipStats: peaks, levels, the edges, the loop's seam and the spectrum's
 * centre. CheckClip never touches the samples; it reads those figures, picks the music or the
 * effect rules by the recipe's isMusic, and returns a message for each limit broken, so an empty
 * list means the clip passes. No state is kept between calls.
 */
#include "tools/sound_synth/clip_stats.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <sstream>

namespace sound_synth {

namespace {

// Amplitude to decibels: 0.5 gives about -6. Silence gets -200, where the curve stands at 1e-10,
// and not minus infinity, so levels can still be subtracted and compared.
double ToDb(double v) { return v > 1e-10 ? 20.0 * std::log10(v) : -200.0; }

// In-place forward transform, not scaled by the length. The length must be a power of two, and
// this is not checked here.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order, with j counting as i does but from the top bit
    // down. For n = 8, i = 1 gives j = 4 and i = 3 gives j = 6. Swapping only when i < j moves
    // each pair once; a second swap would undo it.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of len / 2 into one of len, doubling until the whole array is
    // one. wn runs through the powers of w, and u and v are copied out before their two places are
    // overwritten.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        std::complex<double> w(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wn(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                auto u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wn *= w;
            }
        }
    }
}

// The mean frequency weighted by power. Sums run over all frames before the division, so loud
// moments count for more than quiet ones.
double Centroid(const std::vector<double>& mono, int sampleRate) {
    constexpr std::size_t N = 2048;
    double weighted = 0, total = 0;
    std::vector<std::complex<double>> frame(N);
    for (std::size_t start = 0; start < mono.size(); start += N) {
        for (std::size_t i = 0; i < N; ++i) {
            // A Hann window fades each frame at its ends, so that cutting the sound there does not
            // smear power over other frequencies. Past the clip's end the frame is filled with
            // zeros.
            double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / N);
            frame[i] = start + i < mono.size() ? mono[start + i] * w : 0.0;
        }
        Fft(frame);
        // Bin k stands for k * sampleRate / 2048 Hz, so at 44100 Hz bin 100 is about 2153 Hz. Bin
        // 0 is a constant offset, and for real input the upper half mirrors the lower.
        for (std::size_t k = 1; k < N / 2; ++k) {
            double power = std::norm(frame[k]);
            weighted += power * static_cast<double>(k) * sampleRate / N;
            total += power;
        }
    }
    return total > 0 ? weighted / total : 0.0;
}

// Keeps three significant digits, and the unit brings its own space: "duration", 2.347 and " s"
// give "duration 2.35 s".
std::string Format(const char* what, double value, const char* unit) {
    std::ostringstream out;
    out.precision(3);
    out << what << " " << value << unit;
    return out.str();
}

}  // namespace

ClipStats MeasureClip(const Audio& audio) {
    ClipStats s;
    s.channels = audio.channels;
    s.sampleRate = audio.sampleRate;
    s.seconds = audio.seconds();
    const std::size_t frames = audio.frames();
    // Without frames, the frames - 1 below would wrap round and the averages would divide by zero.
    if (frames == 0) return s;
    const auto ch = static_cast<std::size_t>(audio.channels);
    const std::size_t ms = std::max<std::size_t>(1, static_cast<std::size_t>(audio.sampleRate / 1000));
    double peak = 0, sum = 0;
    std::vector<double> mono(frames, 0.0), all(audio.samples.begin(), audio.samples.end());
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < ch; ++c) {
            double v = audio.samples[f * ch + c];
            peak = std::max(peak, std::abs(v));
            sum += v * v;
            mono[f] += v / static_cast<double>(ch);
            if (f < ms) s.headPeak = std::max(s.headPeak, std::abs(v));
            // Written as a sum because frames - ms would wrap for a clip shorter than a
            // millisecond.
            if (f + ms >= frames) s.tailPeak = std::max(s.tailPeak, std::abs(v));
        }
    }
    // 10 ms, or 441 frames at 44100 Hz, but at most frames - 1, so that f + 1 and frames - 2 - f
    // stay inside the clip.
    const std::size_t near = std::min(frames - 1, static_cast<std::size_t>(audio.sampleRate / 100));
    for (std::size_t c = 0; c < ch; ++c) {
        auto at = [&](std::size_t f) { return static_cast<double>(audio.samples[f * ch + c]); };
        // seam is the jump from the last sample back to the first; seamStep is the largest
        // ordinary step near either end, the measure of what jump would pass unnoticed.
        s.seam = std::max(s.seam, std::abs(at(frames - 1) - at(0)));
        for (std::size_t f = 0; f < near; ++f) {
            s.seamStep = std::max(s.seamStep, std::abs(at(f + 1) - at(f)));
            s.seamStep = std::max(s.seamStep, std::abs(at(frames - 1 - f) - at(frames - 2 - f)));
        }
    }
    // Levels of the first and last 0.1 s, with the channels taken together; the tail is read
    // backwards from the last sample.
    const std::size_t edge = std::min(frames, static_cast<std::size_t>(audio.sampleRate / 10));
    double head = 0, tail = 0;
    for (std::size_t i = 0; i < edge * ch; ++i) {
        head += all[i] * all[i];
        tail += all[all.size() - 1 - i] * all[all.size() - 1 - i];
    }
    s.headRmsDb = ToDb(std::sqrt(head / static_cast<double>(edge * ch)));
    s.tailRmsDb = ToDb(std::sqrt(tail / static_cast<double>(edge * ch)));
    s.peakDb = ToDb(peak);
    s.rmsDb = ToDb(std::sqrt(sum / static_cast<double>(audio.samples.size())));
    // Loudest 50 ms.
    const std::size_t window = static_cast<std::size_t>(0.05 * audio.sampleRate);
    double best = 0;
    // The 50 ms window moves on by a tenth of its length: at 44100 Hz, 2205 frames in steps of
    // 220.
    for (std::size_t start = 0; start < frames; start += std::max<std::size_t>(1, window / 10)) {
        std::size_t end = std::min(frames, start + window);
        double w = 0;
        for (std::size_t i = start * ch; i < end * ch; ++i) w += all[i] * all[i];
        // Divides by the full window even when the clip ends sooner, so a steady 25 ms sound reads
        // 3 dB lower than a 50 ms one.
        best = std::max(best, std::sqrt(w / static_cast<double>(window * ch)));
        // Later windows would hold only part of these samples and could not be louder.
        if (end == frames) break;
    }
    s.loudestDb = ToDb(best);
    s.centroidHz = Centroid(mono, audio.sampleRate);
    return s;
}

std::vector<std::string> CheckClip(const SoundRecipe& recipe, int sampleRate, const ClipStats& s) {
    std::vector<std::string> problems;
    if (s.sampleRate != sampleRate) problems.push_back(Format("sample rate", s.sampleRate, " Hz"));
    if (recipe.isMusic) {
        if (s.channels != 2) problems.push_back("music should be stereo");
        if (s.seconds < MUSIC_MIN_SECONDS) problems.push_back(Format("too short:", s.seconds, " s"));
        // The jump allowed grows with the music's own steps. The floor of 1e-3 keeps a nearly
        // still passage from failing over a tiny difference.
        if (s.seam > std::max(SEAM_STEP_RATIO * s.seamStep, 1e-3)) problems.push_back(Format("the loop jumps by", s.seam, ""));
        // Comparing the ends is not enough: a fade out followed by an equal fade in shows no
        // difference, so each end must also reach -40 dB.
        if (std::abs(s.headRmsDb - s.tailRmsDb) > SEAM_LEVEL_DB || s.headRmsDb < -40 || s.tailRmsDb < -40) {
            problems.push_back(Format("the loop's level changes at the seam by", s.headRmsDb - s.tailRmsDb, " dB"));
        }
    } else {
        if (s.channels != 1) problems.push_back("effects should be mono");
        if (s.seconds < EFFECT_MIN_SECONDS || s.seconds > EFFECT_MAX_SECONDS) problems.push_back(Format("duration", s.seconds, " s"));
        if (s.headPeak > EDGE_MAX) problems.push_back(Format("loud first millisecond:", s.headPeak, ""));
        if (s.tailPeak > EDGE_MAX) problems.push_back(Format("loud last millisecond:", s.tailPeak, ""));
    }
    if (s.peakDb > PEAK_MAX_DB) problems.push_back(Format("peak", s.peakDb, " dBFS (too close to clipping)"));
    if (s.peakDb < PEAK_MIN_DB) problems.push_back(Format("peak", s.peakDb, " dBFS (too quiet)"));
    return problems;
}

}  // namespace sound_synth
