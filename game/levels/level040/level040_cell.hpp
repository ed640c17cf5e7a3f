// Room 40: one hexagonal cell of the power-line field. `links` names the neighbouring cell beyond
// each side (indexed by Direction; empty at the field's edge), `item` the piece lying on it and
// `state` its power: terminals are authored AlwaysTurnedOn and hold a fixed piece. The cell's
// sprite is its lit look, shown while it carries power (TurnOn / TurnOff).
//
// A cell of the solution may carry a step's hint: `_hint` is solved once a piece lies on it that
// opens the same sides as `hintPiece` (the piece the hint drags there; any look-alike will do).
#pragma once

#include <vector>

#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"
#include "game/hints/hint_adapter.hpp"
#include "game/puzzles/hex_grid.hpp"
#include "game/puzzles/power_lines.hpp"

namespace Game::Levels::Level040 {

class Level040Item;

class Level040Cell : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    using Direction = Puzzles::HexDirection;
    using PowerState = Puzzles::PowerLineModel::PowerState;

    std::vector<engine::Weak<Level040Cell>> links;
    engine::Weak<Level040Item> item;
    PowerState state = PowerState::TurnedOff;
    engine::Weak<Hints::HintAdapter> _hint;
    engine::Weak<Level040Item> hintPiece;

    bool IsTerminal() const { return state == PowerState::AlwaysTurnedOn; }
    bool ContainsItem() const { return static_cast<bool>(item); }
    // Only into an empty cell; whether it did.
    bool SetItem(Level040Item* newItem);
    Level040Item* GetItem() const { return item.Get(); }
    // Takes the piece off the cell and returns it (none when empty).
    Level040Item* ExtractItem();
    // The neighbour beyond side d, or none.
    Level040Cell* Link(Direction d) const;
    // Whether this cell holds a piece that opens the side facing a neighbour in `fromDirection`.
    bool CanConnect(Direction fromDirection) const;

    // Solves `_hint` when the piece the step wants lies here.
    void CheckHint();

    void TurnOn();
    void TurnOff();
    bool lit() const;

    void Awake() override;
    void CheckConfiguration(engine::ConfigurationCheck& check) const override;
};

}  // namespace Game::Levels::Level040
