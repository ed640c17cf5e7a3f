// Room 40: the power-line board bolted over the door, parent of its hexagonal cells. On creation
// it takes the Level040Cell components among its direct children, in child order, and builds the
// shared power-line model from their links, the terminals (AlwaysTurnedOn cells with their fixed
// pieces) and the movable pieces (every other Level040Item of the room, in hierarchy order).
// After every accepted drop BuildPowerLine() asks the model which cells carry power and lights
// them; when every terminal reaches four others (CellsConnected) the pieces' colliders
// (`itemsColliders`) go off, "Unlock" plays, and after UNLOCK_DELAY s the board rises to local y
// RISE_Y in RISE_TIME s (expo in) while `shadowRenderer` fades out; then the door opens.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/puzzles/power_lines.hpp"

namespace Game::Levels::Level040 {

class Level040Cell;
class Level040Item;

class Level040Field : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    static constexpr float DROP_RADIUS = Puzzles::PowerLineModel::DROP_RADIUS;
    static constexpr float UNLOCK_DELAY = 1.0f;
    static constexpr float RISE_Y = 15.0f;
    static constexpr float RISE_TIME = 0.5f;

    std::vector<engine::Weak<engine::Collider2D>> itemsColliders;
    engine::Weak<engine::SpriteRenderer> shadowRenderer;

    void Awake() override;
    void Start() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;

    std::vector<Level040Cell*> GetCells() const;
    // The first cell, in child order, within DROP_RADIUS of the world point; none when there is none.
    Level040Cell* FindNearestCell(engine::Vec2 worldPoint) const;
    // A piece let go: onto the cell at its position when that cell is free. Whether it moved.
    bool DropItem(Level040Item& item);
    void UpdateCellState();
    void BuildPowerLine();
    bool CellsConnected() const;

    // The model and the state of its pieces as they lie now (for tests and the checker).
    const Puzzles::PowerLineModel* model() const { return _model.get(); }
    Puzzles::PowerLineModel::State CurrentState() const;
    std::vector<Level040Item*> pieces() const;
    bool solved() const { return _solved; }

private:
    void BuildModel();
    int IndexOf(const Level040Cell* cell) const;
    engine::Routine RiseAndOpen();

    std::vector<engine::Weak<Level040Cell>> _cells;
    std::vector<engine::Weak<Level040Item>> _pieces;
    std::unique_ptr<Puzzles::PowerLineModel> _model;
    bool _solved = false;
};

}  // namespace Game::Levels::Level040
