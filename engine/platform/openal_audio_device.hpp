// OpenAL Soft backends: the default output device, and the loopback device that mixes into memory on
// request (tests render through it: fast, no sound card needed, and exact for unresampled sounds).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_device.hpp"

namespace engine {

// Null and `error` set when there is no usable output (no sound card, no server).
std::unique_ptr<AudioDevice> OpenDefaultAudioDevice(std::string& error);

// 32-bit float output, `channels` 1 or 2. Sounds are converted to the output's channel count when first
// used (mono doubled to both sides, stereo averaged to mono), so nothing is panned and a sound played at
// pitch 1 and volume 1 comes out sample for sample when the rates match.
std::unique_ptr<AudioDevice> OpenLoopbackAudioDevice(int sampleRate, int channels, std::string& error);

}  // namespace engine
