// Room 17: the wall of cells. Before the first frame it reads each cell's start and required state
// into a Level017PatternModel. A tap flips that cell ("PushCell") and fades it; after each fade,
// once every cell matches its required state, the cells stop taking taps, the hint is solved and
// the door opens.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/levels/level017/level017_pattern_model.hpp"

namespace Game::Levels::Level017 {

class Level017Cell;

class Level017Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    std::vector<engine::Weak<Level017Cell>> cells;
    engine::Weak<Hints::HintAdapter> _hint;

    void Start() override;
    void OnCellTapped(Level017Cell& cell);

    bool solved() const { return _solved; }
    const Level017PatternModel* model() const { return _model.get(); }

private:
    void OnFadeEnded();

    std::unique_ptr<Level017PatternModel> _model;
    bool _solved = false;
};

}  // namespace Game::Levels::Level017
