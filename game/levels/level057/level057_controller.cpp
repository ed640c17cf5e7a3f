/*
 * Runs the tile puzzle from the panel's entrance to the opening of the door. A tap reaches
 * SelectCell, the selection decides what it means and the cells carry it out; Check then either
 * gives the input back or ends the room. The arrangement is kept in the cells alone: State() reads
 * it from their sprites and turns, and Arrange() writes it back. One-way flags keep the entrance,
 * the shuffle and the ending from running twice.
 */
#include "game/levels/level057/level057_controller.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/common/level_step.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level057/level057_cell.hpp"

namespace Game::Levels::Level057 {

ROOMLOCK_REGISTER_COMPONENT(Level057Controller, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("cells", &Level057Controller::cells);
    t.Field("pictureRenderer", &Level057Controller::pictureRenderer);
    t.Field("completedPictureSprite", &Level057Controller::completedPictureSprite);
    t.Field("_hint", &Level057Controller::_hint);
});

// Cells are compared by address, so an expired entry in `cells` matches nothing. The result is -1
// for a cell that isn't on this panel, and SelectCell drops such a tap.
int Level057Controller::IndexOf(const Level057Cell& cell) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Get() == &cell) return static_cast<int>(i);
    return -1;
}

// The goal is simply that tile i lies at cell i: four cells give the required list 0, 1, 2, 3. The
// order of `cells` therefore defines the numbering that State() and Arrange() share.
Puzzles::TilePictureModel Level057Controller::Model() const {
    std::vector<int> required;
    for (size_t i = 0; i < cells.size(); ++i) required.push_back(static_cast<int>(i));
    return Puzzles::TilePictureModel(std::move(required), true);
}

Puzzles::TilePictureModel::State Level057Controller::State() const {
    Puzzles::TilePictureModel::State state;
    for (const auto& c : cells) {
        // Stays -1 when the cell is gone or shows a sprite that no cell requires; the entry is
        // still pushed, so positions in the state keep matching positions in `cells`.
        int tile = -1;
        int turn = 0;
        if (Level057Cell* cell = c.Get()) {
            const std::shared_ptr<engine::Sprite> shown = cell->CellSprite();
            // Pieces are recognised by sharing the same sprite object. The loop doesn't stop at a
            // match, so if cells 1 and 3 required the same sprite, the tile would be numbered 3.
            for (size_t j = 0; j < cells.size(); ++j)
                if (const Level057Cell* owner = cells[j].Get(); owner && shown && shown == owner->_requiredSprite.shared())
                    tile = static_cast<int>(j);
            turn = cell->Rotation();
        }
        state.tiles.push_back(tile);
        state.turns.push_back(turn);
    }
    return state;
}

// Puts every cell's piece and turn as `state` says (tile j is the piece cell j wants).
void Level057Controller::Arrange(const Puzzles::TilePictureModel::State& state) {
    for (size_t i = 0; i < cells.size(); ++i) {
        Level057Cell* cell = cells[i].Get();
        const int tile = state.tiles[i];
        // An unknown tile leaves the cell's sprite and turn as they are. `state` must hold at
        // least as many tiles and turns as there are cells.
        if (!cell || tile < 0) continue;
        // The piece is taken from what its owner requires, not from what the owner shows, so cells
        // already overwritten in this loop don't spoil the later ones.
        if (const Level057Cell* owner = cells[static_cast<size_t>(tile)].Get()) cell->SetCellSprite(owner->_requiredSprite.shared());
        cell->SetRotation(state.turns[i]);
    }
}

void Level057Controller::Show() {
    if (_shown) return;
    _shown = true;
    PlayLevelSound("ShowHide");
    SetEnabled(false);
    gameObject().SetActive(true);
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::X, 0.0f, SHOW_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackOut)
        .WhenFinished(Owned(*this, [this] {
            // The slide's end must not unlock a panel whose picture has been completed in the
            // meantime.
            if (!_completed) SetEnabled(true);
        }));
}

void Level057Controller::Shuffle() {
    if (_shuffled) return;
    _shuffled = true;
    const Puzzles::TilePictureModel model = Model();
    // The room's own order of draws from the world's: the same seed gives the same picture.
    engine::Random random(world().random().Next());
    Puzzles::TilePictureModel::State state = model.Shuffle(State(), random);
    Arrange(state);
    engine::Log::Info("Level057: tiles shuffled to " + model.ToString(state));
}

void Level057Controller::SelectCell(Level057Cell& cell) {
    const int index = IndexOf(cell);
    if (_completed || index < 0 || !enabled()) return;
    PlayLevelSound("Click");
    // Looked up before Tap, which moves the selection on; a swap needs the cell that was selected
    // until now.
    Level057Cell* before = _selection.selected() >= 0 ? cells[static_cast<size_t>(_selection.selected())].Get() : nullptr;
    const Puzzles::TileSelection::Answer answer = _selection.Tap(index);
    switch (answer.action) {
        case Puzzles::TileSelection::Action::Selected:
            cell.Select();
            break;
        case Puzzles::TileSelection::Action::Turned:
            PlayLevelSound("Rotate");
            cell.Rotate();
            break;
        case Puzzles::TileSelection::Action::Swapped:
            PlayLevelSound("Switch");
            if (before) before->Switch(cell);
            break;
        case Puzzles::TileSelection::Action::Deselected:  // not with turning
            break;
    }
}

void Level057Controller::Check() {
    if (_completed) return;
    // An empty panel never counts as solved, and a cell that no longer exists counts as wrong.
    bool whole = !cells.empty();
    for (const auto& c : cells)
        if (Level057Cell* cell = c.Get(); !cell || !cell->Valid()) whole = false;
    if (!whole) {
        // Lifts the input lock after a turn or swap that left the picture unfinished; without this
        // the panel would take no more taps.
        SetEnabled(true);
        return;
    }
    _completed = true;
    SetEnabled(false);
    MarkHintSolved(_hint);
    PlayLevelSound("ShowHide");
    engine::SpriteRenderer* picture = pictureRenderer.Get();
    if (picture && completedPictureSprite) picture->SetSprite(completedPictureSprite.shared());
    // The slide lasts HIDE_SECONDS, so the callback holds a weak reference and looks the renderer
    // up again when it runs.
    engine::Weak<engine::SpriteRenderer> pictureRef(picture);
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::X, HIDDEN_X, HIDE_SECONDS, engine::tween::Space::Local)
        .WithEasing(engine::Easing::BackIn)
        .WhenFinished(Owned(*this, [this, pictureRef] {
            // Out of the room, but a wide window would still show the table beside it.
            gameObject().SetActive(false);
            engine::SpriteRenderer* shown = pictureRef.Get();
            // With no picture left to move, the door opens at once, so the room can still be
            // finished.
            if (!shown) {
                OpenLevelDoor();
                return;
            }
            // Shrinking and sliding run side by side for the same time, so the end of the slide
            // alone is enough to open the door.
            engine::tween::Scale(shown->transform(), PICTURE_DONE_SCALE, PICTURE_SECONDS);
            engine::tween::MoveAxis(shown->transform(), engine::tween::Axis::X, PICTURE_DONE_X, PICTURE_SECONDS,
                                    engine::tween::Space::Local)
                .WhenFinished([] { OpenLevelDoor(); });
        }));
}

void Level057Controller::CheckConfiguration(engine::ConfigurationCheck& check) const {
    RequireStepHint(check, _hint);
    check.Require("pictureRenderer", pictureRenderer);
    check.Require("completedPictureSprite", completedPictureSprite);
    if (cells.size() < 2) check.Problem("cells", "a picture needs at least two tiles");
}

}  // namespace Game::Levels::Level057
