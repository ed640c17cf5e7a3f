// The engine clock. Every duration in the game comes from here.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;            // scaled time of the current frame, seconds
    float unscaledDeltaTime = 0;    // real frame time
    float time = 0;                 // scaled seconds since start, at the beginning of this frame
    float unscaledTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;   // physics step
    float fixedTime = 0;            // time of the last physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is cut to this (after a pause, a debugger stop)
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
