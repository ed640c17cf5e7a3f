// Room 24: the row of symbol windows in front of the stone cover over the door. After every turn
// it tests the row once more (CheckPuzzle); every window on its symbol (and none still sliding)
// disables the windows' buttons, plays "Unlock", raises the cover (`hover`) 7 units in 2 s after
// 0.6 s (in-cubic, fading as it goes so it never hangs over the ceiling) and, 0.5 s after it has
// arrived, opens the door.
#pragma once

#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/puzzles/symbol_wheels.hpp"

namespace Game::Levels::Level024 {

class Level024Cell;

class Level024Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float RISE = 7.0f;
    static constexpr float RISE_DELAY = 0.6f;
    static constexpr float RISE_SECONDS = 2.0f;
    static constexpr float DOOR_DELAY = 0.5f;

    std::vector<engine::Weak<Level024Cell>> cells;
    engine::Weak<engine::Transform> hover;
    bool _isCompleted = false;

    void CheckPuzzle();
    // The windows as the shared model sees them (from their authored start and symbols).
    Puzzles::SymbolWheelsModel Model() const;

private:
    engine::Routine OpenDoorLater();
};

}  // namespace Game::Levels::Level024
