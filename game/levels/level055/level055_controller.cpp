/*
 * Judges the tile board, points the hint at the next useful move and slides the board away once it
 * is solved. Cells and tiles are known to the shared rules by their index in `cells` and
 * `elements`, so Model, State and `solution` must keep the same order. A released tile asks
 * CellNear for a cell and then calls Check, which either moves the hint or ends the puzzle and,
 * after the slide, opens the door.
 */
#include "game/levels/level055/level055_controller.hpp"

#include <string>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/level055/level055_cell.hpp"
#include "game/levels/level055/level055_element.hpp"

namespace Game::Levels::Level055 {

using Board = Puzzles::EdgeMatchModel;

ROOMLOCK_REGISTER_COMPONENT(Level055Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("cells", &Level055Controller::cells);
    t.Field("elements", &Level055Controller::elements);
    t.Field("_hint", &Level055Controller::_hint);
    t.Field("solution", &Level055Controller::solution);
    t.Field("hintFrom", &Level055Controller::hintFrom);
    t.Field("hintTo", &Level055Controller::hintTo);
});

void Level055Controller::Start() {
    CacheBehaviour::Start();
    PointHint();
}

// Gives -1 for a null cell or one not in the list; the null test keeps a null query from matching
// an entry whose cell is gone.
int Level055Controller::IndexOf(const Level055Cell* cell) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cell && cells[i].Get() == cell) return static_cast<int>(i);
    return -1;
}

Level055Cell* Level055Controller::CellNear(engine::Vec2 point) const {
    std::vector<engine::Vec2> centres;
    for (const auto& c : cells) {
        const Level055Cell* cell = c.Get();
        // A missing cell gets a far-off centre instead of being skipped, so the index found still
        // fits `cells`.
        centres.push_back(cell ? cell->Position() : engine::Vec2{1e9f, 1e9f});
    }
    const int found = Puzzles::FirstCellWithin(centres, point, Board::DROP_RADIUS);
    return found < 0 ? nullptr : cells[static_cast<size_t>(found)].Get();
}

// Built afresh from the live cells and tiles on each call. A missing cell gives a row without
// links and a missing tile gives one without coloured sides, so later indices do not shift.
Board Level055Controller::Model() const {
    std::vector<Puzzles::HexGrid::Links> links;
    for (const auto& c : cells) {
        Puzzles::HexGrid::Links sides;
        sides.fill(Puzzles::HexGrid::NONE);
        if (const Level055Cell* cell = c.Get())
            for (const Level055Cell::Link& link : cell->links) {
                const auto side = static_cast<size_t>(link.direction);
                if (side < sides.size()) sides[side] = IndexOf(link.cell.Get());
            }
        links.push_back(sides);
    }
    std::vector<Board::Tile> tiles;
    for (const auto& e : elements) {
        Board::Tile tile;
        if (const Level055Element* element = e.Get())
            for (const Level055Element::ElementLink& side : element->links)
                tile.push_back({static_cast<Puzzles::HexDirection>(side.direction), static_cast<int>(side.color)});
        tiles.push_back(tile);
    }
    return Board(Puzzles::HexGrid::FromLinks(std::move(links)), std::move(tiles), State());
}

Board::State Level055Controller::State() const {
    Board::State state;
    for (const auto& e : elements) {
        const Level055Element* element = e.Get();
        // Entry t is the index of tile t's cell, or -1 if the tile or its cell is missing or the
        // cell is not listed.
        state.push_back(element ? IndexOf(element->cell.Get()) : -1);
    }
    return state;
}

void Level055Controller::Check() {
    if (_completed) return;
    if (!Model().IsSolved(State())) {
        PointHint();
        return;
    }
    // Set before the slide starts, so a further Check cannot play the sound or start the ending
    // twice.
    _completed = true;
    MarkHintSolved(_hint);
    for (const auto& e : elements)
        if (Level055Element* element = e.Get()) {
            element->SetEnabled(false);
            SwitchCollidersOff(element->gameObject());
        }
    PlayLevelSound("Unlock");
    engine::Weak<engine::GameObject> board(&gameObject());
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::X, AWAY_X, AWAY_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WhenFinished([board] {
            // The board is held weakly because this runs after the slide; the door opens even if
            // the board is gone by then.
            if (engine::GameObject* away = board.Get()) away->SetActive(false);
            OpenLevelDoor();
        });
}

// With `solution` {4, 2} and state {4, 5}, tile 0 is skipped and the hint leads from tile 1 to
// cell 2. If another tile lies in cell 2, the hint starts at that tile and ends at an empty cell
// instead. When nothing is out of place, the points stay where they were.
void Level055Controller::PointHint() {
    engine::Transform* from = hintFrom.Get();
    engine::Transform* to = hintTo.Get();
    if (!from || !to || solution.size() != elements.size()) return;
    const Board::State state = State();
    for (size_t t = 0; t < elements.size(); ++t) {
        if (state[t] == solution[t]) continue;
        const Level055Element* tile = elements[t].Get();
        const int target = solution[t];
        if (!tile || target < 0 || static_cast<size_t>(target) >= cells.size() || !cells[static_cast<size_t>(target)]) continue;
        // A tile in the way goes first: point at it, to a free cell of the tray.
        const Level055Cell* goal = cells[static_cast<size_t>(target)].Get();
        const Level055Element* blocking = goal->Element();
        const engine::Vec2 a = (blocking ? blocking : tile)->transform().position().XY();
        engine::Vec2 b = goal->Position();
        if (blocking)
            for (size_t c = cells.size(); c-- > 0;)
                if (const Level055Cell* free = cells[c].Get(); free && !free->Element()) {
                    b = free->Position();
                    break;
                }
        // Each hint point keeps its own z; just x and y follow the board.
        from->SetPosition({a.x, a.y, from->position().z});
        to->SetPosition({b.x, b.y, to->position().z});
        return;
    }
}

void Level055Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    for (const std::string& problem : Model().Problems()) check.Problem("cells", problem);
    // The solution is tried against the rules only when it names one cell for each tile.
    if (solution.size() != elements.size())
        check.Problem("solution", std::to_string(solution.size()) + " cells for " + std::to_string(elements.size()) + " tiles");
    else if (!Model().IsSolved(solution))
        check.Problem("solution", "does not match every coloured side");
}

}  // namespace Game::Levels::Level055
