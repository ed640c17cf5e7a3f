// Room 45: the memory board of brass hatches, on the shared memory-pairs model. The first tap of a
// turn opens a hatch ("PushRock"); the second ("PushRock") matches when it is the first hatch's
// `linkedCell`: both turn green and stay, and once every hatch is green the door opens at once.
// Any other second hatch is shown for LOOK_TIME s after it has faded in, then both fade out again
// ("WindShort"); the board takes no taps meanwhile.
#pragma once

#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/levels/level045/level045_cell.hpp"
#include "game/puzzles/memory_pairs.hpp"

namespace Game::Levels::Level045 {

class Level045Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float LOOK_TIME = 0.5f;
    static constexpr const char* OPEN_SOUND = "PushRock";
    static constexpr const char* MISS_SOUND = "WindShort";

    std::vector<engine::Weak<Level045Cell>> cells;

    void Tapped(Level045Cell& cell);

    // The board as the model sees it: cell i's link is the index of its linkedCell (NONE when that
    // is not one of the cells).
    Puzzles::MemoryPairsModel Model() const;
    bool locked() const { return _locked; }
    bool solved() const { return _solved; }

    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

private:
    int IndexOf(const Level045Cell* cell) const;
    engine::Routine HideBoth(engine::Weak<Level045Cell> first, engine::Weak<Level045Cell> second);
    engine::Weak<Level045Cell> _first;
    bool _locked = false;
    bool _solved = false;
};

}  // namespace Game::Levels::Level045
