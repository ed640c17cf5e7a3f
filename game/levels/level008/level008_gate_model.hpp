// The rule of room 8's lever and gate: while the lever is held at an angle between 285 and 295
// degrees (its own z rotation, 0..360; a quarter turn clockwise less about 20 degrees), the gate
// rises by 0.7 units per second, kept within minGateY..maxGateY. The gate counts as open half a
// unit below its top.
#pragma once

namespace Game::Levels::Level008 {

struct Level008GateModel {
    static constexpr float WINDOW_MIN = 285.0f;
    static constexpr float WINDOW_MAX = 295.0f;
    static constexpr float RISE_SPEED = 0.7f;
    static constexpr float OPEN_MARGIN = 0.5f;

    // `angle` in degrees, any turn (brought into 0..360 first).
    static bool InWindow(float angle);
    // The gate's height after a frame of `deltaTime` seconds in the window.
    static float Rise(float gateY, float deltaTime, float minGateY, float maxGateY);
    static bool IsOpen(float gateY, float maxGateY) { return gateY >= maxGateY - OPEN_MARGIN; }
};

}  // namespace Game::Levels::Level008
