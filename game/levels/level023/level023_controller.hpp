// Room 23: the field of tiles that make the sun mask of the painting. Taps follow the shared tile
// rules (TileSelection, no turning): the first tap selects a tile, a tap on it again deselects it, a
// tap on another swaps the two ("Click" on every tap). A swap turns both tiles out, exchanges them
// after 0.5 s, turns them in and 0.5 s later tests the picture (Check): every cell on its tile turns
// the cells off, plays "Unlock", and after 0.5 s the field rises to local y 10 in 2 s (in-back,
// overshoot 1.1); then the door opens. Other cells take taps during a swap; the two swapping wait.
#pragma once

#include <vector>

#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/puzzles/tile_picture.hpp"

namespace Game::Levels::Level023 {

class Level023Cell;

class Level023Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float SWAP_WAIT = 0.5f;
    static constexpr float RISE_DELAY = 0.5f;
    static constexpr float RISE_SECONDS = 2.0f;
    static constexpr float RISE_TO = 10.0f;
    static constexpr float RISE_OVERSHOOT = 1.1f;

    std::vector<engine::Weak<Level023Cell>> cells;
    engine::Weak<engine::Transform> fieldTransform;

    void SelectCell(Level023Cell& cell);
    void Check();

    // The field as the shared model sees it: the tile in each cell, the tile each cell wants.
    Puzzles::TilePictureModel Model() const;
    Puzzles::TilePictureModel::State State() const;
    Level023Cell* selectedCell() const;
    bool completed() const { return _completed; }

private:
    int IndexOf(const Level023Cell& cell) const;
    engine::Routine Swap(engine::Weak<Level023Cell> first, engine::Weak<Level023Cell> second);

    Puzzles::TileSelection _selection{false};
    bool _completed = false;
};

}  // namespace Game::Levels::Level023
