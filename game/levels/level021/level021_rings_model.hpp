// The rules of room 21's picture of rings: a ring let go within 15 degrees of upright (either way)
// snaps upright; the picture is whole when every ring is upright.
#pragma once

#include <vector>

namespace Game::Levels::Level021 {

struct Level021RingsModel {
    static constexpr float SNAP_DEGREES = 15.0f;
    static constexpr float SNAP_SECONDS = 0.5f;
    // What counts as upright once snapped (the tween ends on 0, float noise aside).
    static constexpr float UPRIGHT_DEGREES = 0.5f;

    // The signed distance of `degrees` from upright, -180 .. 180.
    static float FromUpright(float degrees);
    static bool Snaps(float degrees);
    static bool Upright(float degrees);
    // Every ring upright (no rings: false).
    static bool AllUpright(const std::vector<float>& degrees);
};

}  // namespace Game::Levels::Level021
