// The rule of room 14's handles, apart from input and tweens. Each handle counts as turned once it
// is let go at least 55 degrees away from its zero, to either side (signed angles, -180..180, as
// RotateBehaviour::GetNormalizedAngle reads them); one let go short of that swings back to 0 and no
// longer counts. The room is solved when every handle counts at once.
#pragma once

#include <cstddef>
#include <vector>

namespace Game::Levels::Level014 {

class Level014HandlesModel {
public:
    static constexpr float MIN_TURN = 55.0f;
    // A handle tweened or dragged to exactly 55 degrees reads back a hair short of it.
    static constexpr float ANGLE_TOLERANCE = 0.01f;

    static bool Counts(float signedAngle);

    explicit Level014HandlesModel(std::size_t handleCount) : _turned(handleCount, false) {}

    // Records where handle `index` was let go; true when it stays there, false when it springs back.
    bool Release(std::size_t index, float signedAngle);
    bool IsTurned(std::size_t index) const { return index < _turned.size() && _turned[index]; }
    // Every handle counts (false for a room without handles).
    bool AllTurned() const;
    std::size_t size() const { return _turned.size(); }

private:
    std::vector<bool> _turned;
};

}  // namespace Game::Levels::Level014
