// The rule of room 7's curtains: while dragged, a curtain's width (its x scale) is the width it had
// at the press plus the pointer's sideways movement since then in world units (the other way round
// for a curtain that gathers to the right, `flip`), kept within 0.4..1. Drawn in to 0.5 or less it
// counts as open.
#pragma once

namespace Game::Levels::Level007 {

struct Level007CurtainModel {
    static constexpr float MIN_SCALE = 0.4f;
    static constexpr float MAX_SCALE = 1.0f;
    static constexpr float OPEN_SCALE = 0.5f;

    static float ScaleFor(float initialScale, float horizontalMovement, bool flip);
    static bool IsOpen(float scale) { return scale <= OPEN_SCALE; }
};

}  // namespace Game::Levels::Level007
