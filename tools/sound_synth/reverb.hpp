// Room and echo for the music: a stereo reverb of damped comb filters and allpasses, and a
// ping-pong delay. Both work on a whole looping buffer: they first run over its end, so the tail of
// the loop's end rings on into its start.
#pragma once

#include <vector>

namespace sound_synth {

struct ReverbSettings {
    double size = 0.8;  // 0..1, longer tail
    double damp = 0.4;  // 0..1, darker tail
};

// `send` is mono; the wet signal is added to `left` and `right` scaled by `mix`.
void AddLoopedReverb(const std::vector<double>& send, std::vector<double>& left, std::vector<double>& right,
                     const ReverbSettings& settings, double mix, int sampleRate);

// Echoes alternate left and right every `delaySamples`; each repeat is a little darker.
void AddLoopedPingPong(const std::vector<double>& send, std::vector<double>& left, std::vector<double>& right,
                       long delaySamples, double feedback, int sampleRate);

}  // namespace sound_synth
