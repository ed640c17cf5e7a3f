/*
 * Translates the scene's cells and pieces into an index-based model and shows its answers on the
 * board. Awake collects the cells and builds the model, Start runs the first power pass, and each
 * accepted drop runs another. A cell's position in `_cells` is its number in the links, terminals,
 * piece positions and power results, so neither `_cells` nor `_pieces` may be reordered or
 * shortened once the model exists. Piece positions are read afresh from the pieces on each pass.
 * The first solved pass sets `_solved`, which refuses further drops and starts the opening.
 */
#include "game/levels/level040/level040_field.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level040/level040_cell.hpp"
#include "game/levels/level040/level040_item.hpp"
#include "game/progression/level_controller.hpp"

namespace Game::Levels::Level040 {

using Puzzles::HexGrid;
using Puzzles::PowerLineModel;

ROOMLOCK_REGISTER_COMPONENT(Level040Field, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("itemsColliders", &Level040Field::itemsColliders);
    t.Field("shadowRenderer", &Level040Field::shadowRenderer);
});

void Level040Field::Awake() {
    CacheBehaviour::Awake();
    _cells.clear();
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* cell = transform().GetChild(i)->gameObject().GetComponent<Level040Cell>())
            _cells.emplace_back(cell);
    BuildModel();
}

void Level040Field::Start() {
    CacheBehaviour::Start();
    // Lights the starting layout without waiting for a drop.
    BuildPowerLine();
}

std::vector<Level040Cell*> Level040Field::GetCells() const {
    std::vector<Level040Cell*> cells;
    // A cell that no longer exists stays in the list as null, so positions still match the model's
    // numbering.
    for (const auto& cell : _cells) cells.push_back(cell.Get());
    return cells;
}

std::vector<Level040Item*> Level040Field::pieces() const {
    std::vector<Level040Item*> items;
    for (const auto& item : _pieces) items.push_back(item.Get());
    return items;
}

int Level040Field::IndexOf(const Level040Cell* cell) const {
    if (!cell) return PowerLineModel::OFF_FIELD;
    for (size_t i = 0; i < _cells.size(); ++i)
        if (_cells[i].Get() == cell) return static_cast<int>(i);
    return PowerLineModel::OFF_FIELD;
}

void Level040Field::BuildModel() {
    std::vector<HexGrid::Links> links;
    std::vector<PowerLineModel::Terminal> terminals;
    for (size_t i = 0; i < _cells.size(); ++i) {
        HexGrid::Links sides{};
        // Sides without a neighbour keep NONE. If the cell beyond Top is third in `_cells`,
        // sides[Top] becomes 2.
        sides.fill(HexGrid::NONE);
        Level040Cell* cell = _cells[i].Get();
        if (cell)
            for (Puzzles::HexDirection d : Puzzles::HEX_DIRECTIONS)
                if (Level040Cell* next = cell->Link(d)) sides[static_cast<size_t>(d)] = IndexOf(next);
        links.push_back(sides);
        // A terminal without a piece still enters the model, with an empty Piece, so the terminal
        // list stays complete.
        if (cell && cell->IsTerminal())
            terminals.push_back({static_cast<int>(i), cell->GetItem() ? cell->GetItem()->OpenSides() : PowerLineModel::Piece{}});
    }
    // The movable pieces: every piece of the room that is not a terminal's own, in hierarchy order.
    _pieces.clear();
    std::vector<PowerLineModel::Piece> sides;
    PowerLineModel::State start;
    engine::GameObject* room = &gameObject();
    // Pieces may start outside the board, so the search begins at the level's root; without a
    // LevelController above, it covers only the board's own hierarchy.
    if (auto* level = gameObject().GetComponentInParent<LevelController>()) room = &level->gameObject();
    for (Level040Item* item : room->GetComponentsInChildren<Level040Item>(true)) {
        const Level040Cell* lying = item->GetCell();
        // Terminal pieces have already entered through `terminals` and must not count as movable
        // too. This test needs the authored cell states, so it has to run before a power pass
        // writes to them.
        if (lying && lying->IsTerminal()) continue;
        // The three lists grow together, so one index means the same piece in all of them. A piece
        // on the fifth cell adds 4 to `start`; one lying on no cell adds OFF_FIELD.
        _pieces.emplace_back(item);
        sides.push_back(item->OpenSides());
        start.push_back(IndexOf(lying));
    }
    _model = std::make_unique<PowerLineModel>(HexGrid::FromLinks(std::move(links)), std::move(terminals), std::move(sides),
                                              std::move(start));
}

PowerLineModel::State Level040Field::CurrentState() const {
    PowerLineModel::State state;
    // A piece that is gone still fills its slot as OFF_FIELD; leaving it out would shift every
    // later piece onto another's sides.
    for (const auto& item : _pieces) state.push_back(item ? IndexOf(item->GetCell()) : PowerLineModel::OFF_FIELD);
    return state;
}

Level040Cell* Level040Field::FindNearestCell(engine::Vec2 worldPoint) const {
    std::vector<engine::Vec2> centres;
    // A missing cell gets a far-off centre instead of being skipped, so the index found below
    // still fits `_cells`.
    for (const auto& cell : _cells) centres.push_back(cell ? cell->transform().position().XY() : engine::Vec2{1e9f, 1e9f});
    const int found = Puzzles::FirstCellWithin(centres, worldPoint, DROP_RADIUS);
    return found < 0 ? nullptr : _cells[static_cast<size_t>(found)].Get();
}

bool Level040Field::DropItem(Level040Item& item) {
    if (_solved) return false;
    Level040Cell* target = FindNearestCell(item.transform().position().XY());
    // Checked before anything changes, so a refused drop leaves the old placement whole. A piece
    // let go over its own cell is refused as well, because that cell still contains it.
    if (!target || target->ContainsItem()) return false;
    // The old cell is emptied before the piece's `cell` is changed, since that reference is the
    // only way back to it. A piece coming from outside the field has no old cell to empty.
    if (Level040Cell* old = item.GetCell()) old->ExtractItem();
    target->SetItem(&item);
    item.SetCell(target);
    // The new parent becomes the origin for the resting position that OnPointerUpEvent sets after
    // this call.
    item.transform().SetParent(&target->transform(), true);
    BuildPowerLine();
    return true;
}

void Level040Field::UpdateCellState() {
    for (const auto& weak : _cells) {
        Level040Cell* cell = weak.Get();
        if (!cell) continue;
        cell->TurnOff();
        // Both TurnedOn and AlwaysTurnedOn light the cell, so terminals glow together with the
        // cells they feed.
        if (cell->state != Level040Cell::PowerState::TurnedOff) cell->TurnOn();
    }
}

void Level040Field::BuildPowerLine() {
    if (!_model) return;
    // One snapshot serves both the lighting and the solved test, so the two cannot disagree.
    const PowerLineModel::State state = CurrentState();
    const std::vector<PowerLineModel::PowerState> power = _model->PowerStates(state);
    // IsTerminal reads this same `state`, so a cell remains a terminal only while the model
    // reports AlwaysTurnedOn for it.
    for (size_t i = 0; i < _cells.size() && i < power.size(); ++i)
        if (Level040Cell* cell = _cells[i].Get()) cell->state = power[i];
    UpdateCellState();
    for (const auto& weak : _cells)
        if (Level040Cell* cell = weak.Get()) cell->CheckHint();
    // Hints are checked above this return so that the winning move can still mark its step. Once
    // `_solved` is set, later passes only refresh lights and hints and cannot start the opening
    // twice.
    if (_solved || !_model->IsSolved(state)) return;
    _solved = true;
    for (const auto& collider : itemsColliders)
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
    PlayLevelSound("Unlock");
    engine::StartRoutine(*this, RiseAndOpen());
}

bool Level040Field::CellsConnected() const { return _model && _model->IsSolved(CurrentState()); }

engine::Routine Level040Field::RiseAndOpen() {
    co_await engine::WaitSeconds(UNLOCK_DELAY);
    // Rise and fade start together and last equally long. With a delay of 1.0 s and a rise of 0.5
    // s, the door opens about 1.5 s after the solving drop.
    engine::tween::MoveAxis(transform(), engine::tween::Axis::Y, RISE_Y, RISE_TIME, engine::tween::Space::Local)
        .WithEasing(engine::Easing::ExpoIn);
    if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) {
        // Held weakly because the callback runs only when the fade ends, and the object may be
        // gone by then.
        engine::Weak<engine::GameObject> shade(&shadow->gameObject());
        engine::tween::Fade(*shadow, 0.0f, RISE_TIME).WithEasing(engine::Easing::ExpoIn).WhenFinished([shade] {
            if (engine::GameObject* gone = shade.Get()) gone->SetActive(false);
        });
    }
    co_await engine::WaitSeconds(RISE_TIME);
    OpenLevelDoor();
}

void Level040Field::CheckConfiguration(engine::ConfigurationCheck& check) const {
    // The model is built in Awake; before that there is nothing to check and no problem is
    // reported.
    if (!_model) return;
    for (const std::string& problem : _model->Problems()) check.Problem("cells", problem);
    if (itemsColliders.empty()) check.Problem("itemsColliders", "lists no piece");
}

}  // namespace Game::Levels::Level040
