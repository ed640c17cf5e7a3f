/*
 * Runs the tile picture from the first tap to the open door. SelectCell turns a tapped cell into
 * an index and lets _selection decide what the tap means; a swap then runs as a routine over both
 * cells and ends in Check. The cells hold the arrangement, and State() derives it from them on
 * each call, so there is no second copy to keep in step.
 */
#include "game/levels/level023/level023_controller.hpp"

#include "engine/reflect/registration.hpp"
#include "engine/routine/routine_scheduler.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level023/level023_cell.hpp"

namespace Game::Levels::Level023 {

ROOMLOCK_REGISTER_COMPONENT(Level023Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("cells", &Level023Controller::cells);
    t.Field("fieldTransform", &Level023Controller::fieldTransform);
});

int Level023Controller::IndexOf(const Level023Cell& cell) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Get() == &cell) return static_cast<int>(i);
    return -1;
}

// Null both when nothing is selected and when the selected cell no longer exists.
Level023Cell* Level023Controller::selectedCell() const {
    const int i = _selection.selected();
    return i < 0 ? nullptr : cells[static_cast<size_t>(i)].Get();
}

// Does not depend on where the tiles are now; State() gives that in the same numbering.
Puzzles::TilePictureModel Level023Controller::Model() const {
    // Tiles are numbered by the cell that wants them.
    std::vector<int> required;
    for (size_t i = 0; i < cells.size(); ++i) required.push_back(static_cast<int>(i));
    return Puzzles::TilePictureModel(std::move(required), false);
}

Puzzles::TilePictureModel::State Level023Controller::State() const {
    Puzzles::TilePictureModel::State state;
    // If cell 0 holds the tile that cell 2 requires, the first entry is 2. It stays -1 for a lost
    // cell, an empty one or a tile that no cell requires.
    for (const auto& c : cells) {
        int tile = -1;
        if (const Level023Cell* cell = c.Get())
            for (size_t j = 0; j < cells.size(); ++j)
                if (const Level023Cell* owner = cells[j].Get(); owner && cell->currentElement.Get() &&
                                                                cell->currentElement.Get() == owner->requiredElement.Get())
                    tile = static_cast<int>(j);
        state.tiles.push_back(tile);
        state.turns.push_back(0);
    }
    return state;
}

void Level023Controller::SelectCell(Level023Cell& cell) {
    const int index = IndexOf(cell);
    // A cell outside the list is dropped before _selection sees its index.
    if (_completed || index < 0) return;
    PlayLevelSound("Click");
    // Looked up before Tap, which may change the selection and so lose the first cell of a swap.
    Level023Cell* before = selectedCell();
    const Puzzles::TileSelection::Answer answer = _selection.Tap(index);
    switch (answer.action) {
        case Puzzles::TileSelection::Action::Selected:
            cell.Select();
            break;
        case Puzzles::TileSelection::Action::Deselected:
            cell.Deselect();
            break;
        case Puzzles::TileSelection::Action::Swapped:
            // The routine gets weak handles because it outlives this call and a cell may be gone
            // after a wait.
            if (before) engine::StartRoutine(*this, Swap(engine::Weak<Level023Cell>(before), engine::Weak<Level023Cell>(&cell)));
            break;
        case Puzzles::TileSelection::Action::Turned:  // not in this picture
            break;
    }
}

engine::Routine Level023Controller::Swap(engine::Weak<Level023Cell> first, engine::Weak<Level023Cell> second) {
    for (const auto& c : {first, second})
        if (Level023Cell* cell = c.Get()) {
            cell->swapping = true;
            cell->RotateOut();
        }
    // The wait outlasts the 0.3 s turn by 0.2 s, so both tiles have shrunk to nothing when they
    // change cells.
    co_await engine::WaitSeconds(SWAP_WAIT);
    Level023Cell* a = first.Get();
    Level023Cell* b = second.Get();
    if (!a || !b) co_return;
    a->SwitchWith(*b);
    a->RotateIn();
    b->RotateIn();
    co_await engine::WaitSeconds(SWAP_WAIT);
    // Has to come before Check, which turns down a picture with a swapping cell.
    for (const auto& c : {first, second})
        if (Level023Cell* cell = c.Get()) cell->swapping = false;
    Check();
}

void Level023Controller::Check() {
    if (_completed || cells.empty()) return;
    for (const auto& c : cells) {
        const Level023Cell* cell = c.Get();
        // Swaps on different cells can overlap. The one that ends first finds cells still swapping
        // and returns, leaving the decision to the check of the last.
        if (!cell || cell->swapping || !cell->Valid()) return;
    }
    _completed = true;
    for (const auto& c : cells)
        if (Level023Cell* cell = c.Get()) cell->TurnOff();
    PlayLevelSound("Unlock");
    engine::Transform* field = fieldTransform.Get();
    if (!field) {
        OpenLevelDoor();
        return;
    }
    // The door opens 2.5 s after a successful check: 0.5 s of delay, then 2 s of rise.
    engine::tween::MoveAxis(*field, engine::tween::Axis::Y, RISE_TO, RISE_SECONDS, engine::tween::Space::Local)
        .WithDelay(RISE_DELAY)
        .WithEasing(engine::Easing::BackIn)
        .WithOvershoot(RISE_OVERSHOOT)
        .WhenFinished([] { OpenLevelDoor(); });
}

}  // namespace Game::Levels::Level023
