/*
 * Animates and exchanges the tiles that cells hold, and passes taps to the controller. In a swap
 * the controller calls RotateOut on both cells, SwitchWith once, then RotateIn on both. The
 * animations act on whatever currentElement names at that moment, so RotateIn turns in the tile
 * that came from the other cell.
 */
#include "game/levels/level023/level023_cell.hpp"

#include <utility>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/reflect/registration.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/level023/level023_controller.hpp"

namespace Game::Levels::Level023 {

ROOMLOCK_REGISTER_COMPONENT(Level023Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("currentElement", &Level023Cell::currentElement);
    t.Field("requiredElement", &Level023Cell::requiredElement);
    t.Field("controller", &Level023Cell::controller);
    t.Field("_hint", &Level023Cell::_hint);
});

void Level023Cell::OnPointerClick(const engine::PointerEventData&) {
    // The controller sets `swapping` on both cells of a swap, which keeps their tiles from being
    // picked while they turn.
    if (!isActiveAndEnabled() || swapping) return;
    if (Level023Controller* owner = controller.Get()) owner->SelectCell(*this);
}

void Level023Cell::Select() {
    if (engine::Transform* tile = currentElement.Get()) {
        // Quick taps can arrive while the tile is still changing size, and two scale tweens would
        // pull it towards different sizes.
        engine::tween::ManagerOf(*this).StopAll(*tile);
        engine::tween::Scale(*tile, SELECTED_SCALE, TURN_SECONDS);
    }
}

void Level023Cell::Deselect() {
    if (engine::Transform* tile = currentElement.Get()) {
        engine::tween::ManagerOf(*this).StopAll(*tile);
        engine::tween::Scale(*tile, 1.0f, TURN_SECONDS);
    }
}

void Level023Cell::RotateOut() {
    if (engine::Transform* tile = currentElement.Get()) {
        // The first tile of a swap may still be shrinking from its selection; that tween must not
        // compete with the one to 0.
        engine::tween::ManagerOf(*this).StopAll(*tile);
        engine::tween::Scale(*tile, 0.0f, TURN_SECONDS);
        engine::tween::TurnZ(*tile, 180.0f, TURN_SECONDS, engine::tween::TurnMode::Exact, engine::tween::Space::Local);
    }
}

void Level023Cell::RotateIn() {
    if (engine::Transform* tile = currentElement.Get()) {
        engine::tween::ManagerOf(*this).StopAll(*tile);
        engine::tween::Scale(*tile, 1.0f, TURN_SECONDS);
        engine::tween::TurnZ(*tile, 0.0f, TURN_SECONDS, engine::tween::TurnMode::Exact, engine::tween::Space::Local);
    }
}

void Level023Cell::SwitchWith(Level023Cell& other) {
    // Exchanged before the loop, so that each cell already names its new tile when it is
    // re-parented and tested by Valid().
    std::swap(currentElement, other.currentElement);
    for (Level023Cell* cell : {this, &other})
        if (engine::Transform* tile = cell->currentElement.Get()) {
            tile->SetParent(cell->_transform, false);
            tile->SetLocalPosition({0, 0, 0});
            // Tested for each cell, as a swap can put none, one or both tiles right.
            if (cell->Valid())
                if (Hints::HintAdapter* hint = cell->_hint.Get()) hint->Solve();
        }
}

void Level023Cell::TurnOff() {
    SetEnabled(false);
    if (engine::Collider2D* collider = _collider2D.Get()) collider->SetEnabled(false);
}

}  // namespace Game::Levels::Level023
