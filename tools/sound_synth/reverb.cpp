/*
 * Adds reverb and echo to a looping buffer by running the delay lines over it before the pass that
 * is heard. The output of that first run is dropped, but the state it leaves makes the end of the
 * loop ring into its start. Results are added to left and right, so the caller's dry signal stays.
 */
#include "tools/sound_synth/reverb.hpp"

#include "tools/sound_synth/filters.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace sound_synth {

namespace {

// A delay line with feedback, giving repeats one buffer length apart. The stored value is a
// lowpass inside the feedback path, so treble fades faster than bass on every trip round.
class Comb {
public:
    explicit Comb(std::size_t length) : _buffer(length, 0.0) {}
    double Process(double input, double feedback, double damp) {
        double out = _buffer[_index];
        _store = out * (1.0 - damp) + _store * damp;
        _buffer[_index] = input + _store * feedback;
        if (++_index == _buffer.size()) _index = 0;
        return out;
    }

private:
    std::vector<double> _buffer;
    std::size_t _index = 0;
    double _store = 0;
};

// Thickens the echoes from the combs by spreading each into a short series, with a fixed feedback
// of 0.5.
class Allpass {
public:
    explicit Allpass(std::size_t length) : _buffer(length, 0.0) {}
    double Process(double input) {
        double delayed = _buffer[_index];
        _buffer[_index] = input + delayed * 0.5;
        if (++_index == _buffer.size()) _index = 0;
        return delayed - input;
    }

private:
    std::vector<double> _buffer;
    std::size_t _index = 0;
};

// Combs run side by side on the same input and are summed; the allpasses then follow one after
// another.
class ReverbChannel {
public:
    // Lengths are in samples at 44100 Hz and scaled to keep the same times: 1116 becomes 558 at
    // 22050 Hz. The spread lengthens every line of one channel, so the two sides differ and sound
    // wide.
    ReverbChannel(int spread, double scale) {
        static constexpr std::array<int, 8> COMBS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr std::array<int, 4> ALLPASSES = {556, 441, 341, 225};
        for (int c : COMBS) _combs.emplace_back(static_cast<std::size_t>((c + spread) * scale));
        for (int a : ALLPASSES) _allpasses.emplace_back(static_cast<std::size_t>((a + spread) * scale));
    }
    double Process(double input, double feedback, double damp) {
        double out = 0;
        for (auto& comb : _combs) out += comb.Process(input, feedback, damp);
        for (auto& allpass : _allpasses) out = allpass.Process(out);
        return out;
    }

private:
    std::vector<Comb> _combs;
    std::vector<Allpass> _allpasses;
};

}  // namespace

void AddLoopedReverb(const std::vector<double>& send, std::vector<double>& left, std::vector<double>& right,
                     const ReverbSettings& settings, double mix, int sampleRate) {
    const double scale = sampleRate / 44100.0;
    ReverbChannel l(0, scale), r(23, scale);
    // Size 0.8 gives 0.924 and size 1 gives 0.98, below 1 so that the tail dies away.
    const double feedback = 0.7 + 0.28 * settings.size;
    const double damp = settings.damp * 0.4;
    const double inputGain = 0.015;
    // Warm up on the end of the loop (the tail has died away long before 8 s), then run for real.
    const std::size_t warm = std::min(send.size(), static_cast<std::size_t>(8 * sampleRate));
    for (std::size_t i = send.size() - warm; i < send.size(); ++i) {
        l.Process(send[i] * inputGain, feedback, damp);
        r.Process(send[i] * inputGain, feedback, damp);
    }
    for (std::size_t i = 0; i < send.size(); ++i) {
        double in = send[i] * inputGain;
        left[i] += l.Process(in, feedback, damp) * mix;
        right[i] += r.Process(in, feedback, damp) * mix;
    }
}

// Input enters the left line only, and each line feeds the other. An impulse is heard left after
// one delay, right after two and left again after three, at 1, 0.3 and 0.09 for feedback 0.3,
// before the tone filters.
void AddLoopedPingPong(const std::vector<double>& send, std::vector<double>& left, std::vector<double>& right,
                       long delaySamples, double feedback, int sampleRate) {
    if (delaySamples <= 0) return;
    std::vector<double> lineL(static_cast<std::size_t>(delaySamples), 0.0), lineR(lineL);
    OnePole toneL(3500, sampleRate), toneR(3500, sampleRate);
    std::size_t at = 0;
    // Position, lines and filters carry over between passes; resetting them would cut the echoes
    // at the loop point.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < send.size(); ++i) {
            // Both outputs are read before the slots are overwritten, as each line's new value
            // needs the other's old one.
            double dl = lineL[at], dr = lineR[at];
            lineL[at] = send[i] + feedback * toneR.Process(dr);
            lineR[at] = feedback * toneL.Process(dl);
            if (++at == lineL.size()) at = 0;
            if (pass == 1) {
                left[i] += dl;
                right[i] += dr;
            }
        }
    }
}

}  // namespace sound_synth
