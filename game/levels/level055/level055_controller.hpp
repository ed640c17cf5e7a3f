// Room 55: the board of hexagonal cells and its tiles. After every release Check(): when every
// tile's coloured sides meet sides of the same colour (the shared edge-matching rules), the tiles
// stop, "Unlock" plays, the board (this object) slides to local x AWAY_X in AWAY_SECONDS, easing
// in, and is put away; then the door opens.
//
// The step's hint drags the first tile that lies out of place in the board's one solution
// (`solution[t]` is tile t's cell) to its cell; its two points follow after every release.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/power_lines.hpp"

namespace Game::Levels::Level055 {

class Level055Cell;
class Level055Element;

class Level055Controller : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float AWAY_X = 10.0f;
    static constexpr float AWAY_SECONDS = 1.0f;

    std::vector<engine::Weak<Level055Cell>> cells;
    std::vector<engine::Weak<Level055Element>> elements;
    engine::Weak<Hints::HintAdapter> _hint;
    std::vector<int> solution;
    engine::Weak<engine::Transform> hintFrom;
    engine::Weak<engine::Transform> hintTo;

    void Start() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    // The first cell of `cells` whose centre lies within the drop radius of `point`, or none.
    Level055Cell* CellNear(engine::Vec2 point) const;
    void Check();

    // The board's rules (grid from the cells' links, tiles' coloured sides) and where the tiles lie.
    Puzzles::EdgeMatchModel Model() const;
    Puzzles::EdgeMatchModel::State State() const;
    bool completed() const { return _completed; }

private:
    int IndexOf(const Level055Cell* cell) const;
    void PointHint();

    bool _completed = false;
};

}  // namespace Game::Levels::Level055
