/*
 * Shows one picture piece and animates its selection, quarter turn and exchange with another cell.
 * A click goes to the controller's SelectCell. The controller's enabled flag serves all its cells
 * as an input lock: Select, Rotate and Switch clear it before their tweens, and clicks are dropped
 * meanwhile. Select sets it again itself, whereas Rotate and Switch finish by calling the
 * controller's Check.
 */
#include "game/levels/level057/level057_cell.hpp"

#include <utility>

#include "engine/reflect/registration.hpp"
#include "engine/scene/configuration_check.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/property_tweens.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/levels/common/owned_callback.hpp"
#include "game/levels/level057/level057_controller.hpp"

namespace Game::Levels::Level057 {

ROOMLOCK_REGISTER_COMPONENT(Level057Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("_requiredSprite", &Level057Cell::_requiredSprite);
    t.Field("shadowRenderer", &Level057Cell::shadowRenderer);
    t.Field("controller", &Level057Cell::controller);
    t.Field("_selectedScale", &Level057Cell::_selectedScale);
});

void Level057Cell::OnPointerClick(const engine::PointerEventData&) {
    Level057Controller* owner = controller.Get();
    if (!owner || !owner->enabled()) return;
    owner->SelectCell(*this);
}

std::shared_ptr<engine::Sprite> Level057Cell::CellSprite() {
    engine::SpriteRenderer* renderer = spriteRenderer();
    return renderer ? renderer->sprite() : nullptr;
}

void Level057Cell::SetCellSprite(std::shared_ptr<engine::Sprite> sprite) {
    if (engine::SpriteRenderer* renderer = spriteRenderer()) renderer->SetSprite(std::move(sprite));
}

void Level057Cell::SetRotation(int rotation) {
    // Brings any count into 0 to 3, negatives included: -1 % 4 is -1, plus 4 is 3, so the piece
    // stands at 270 degrees; 5 becomes 1, or 90 degrees.
    _rotation = ((rotation % 4) + 4) % 4;
    _transform->SetLocalEulerAngles({0, 0, 90.0f * static_cast<float>(_rotation)});
}

bool Level057Cell::Valid() {
    const std::shared_ptr<engine::Sprite> shown = CellSprite();
    // Compares the sprite objects themselves, and the piece must also stand unturned. An empty
    // cell is not valid, even if no sprite is required.
    return shown && shown == _requiredSprite.shared() && _rotation == 0;
}

void Level057Cell::Locked(bool locked) {
    if (Level057Controller* owner = controller.Get()) owner->SetEnabled(!locked);
}

void Level057Cell::HideHighlight() {
    engine::SpriteRenderer* highlight = shadowRenderer.Get();
    if (!highlight) return;
    // Stops a fade still running from Select before the highlight is switched off.
    engine::tween::ManagerOf(*this).StopAll(*highlight);
    highlight->gameObject().SetActive(false);
}

void Level057Cell::Select() {
    if (engine::SpriteRenderer* highlight = shadowRenderer.Get()) {
        engine::tween::ManagerOf(*this).StopAll(*highlight);
        highlight->gameObject().SetActive(true);
        // The highlight is moved under this cell and its local pose reset, so no offset, turn or
        // scale from its earlier use remains; it then fades in from alpha 0.
        highlight->transform().SetParent(_transform, false);
        highlight->transform().SetLocalPosition({0, 0, HIGHLIGHT_Z});
        highlight->transform().SetLocalEulerAngles({0, 0, 0});
        highlight->transform().SetLocalScale({1, 1, 1});
        highlight->SetColor({1, 1, 1, 0});
        engine::tween::Fade(*highlight, 1.0f, MOVE_SECONDS);
    }
    Locked(true);
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Z, SELECTED_Z, MOVE_SECONDS, engine::tween::Space::Local);
    // The lift and the scaling take the same time, so the end of the scaling also serves as the
    // end of the selection and unlocks input.
    engine::tween::Scale(*_transform, _selectedScale, MOVE_SECONDS).WhenFinished(Owned(*this, [this] { Locked(false); }));
}

void Level057Cell::Rotate() {
    Locked(true);
    _rotation = (_rotation + 1) % 4;
    // The new count is stored before the turn is seen, and the callback uses this copy. From 3 the
    // count wraps to 0: the tween turns 270 degrees on to 360, and SetRotation then writes 0.
    const int turned = _rotation;
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    engine::tween::TurnZ(*_transform, 90.0f, MOVE_SECONDS, engine::tween::TurnMode::By, engine::tween::Space::Local);
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Z, REST_Z, MOVE_SECONDS, engine::tween::Space::Local);
    engine::tween::Scale(*_transform, 1.0f, MOVE_SECONDS).WhenFinished(Owned(*this, [this, turned] {
        SetRotation(turned);  // exactly on the quarter, whatever the easing left
        HideHighlight();
        if (Level057Controller* owner = controller.Get()) owner->Check();
    }));
}

// The cells keep their places and trade contents. Both scale to SWITCH_SCALE, the contents change
// over there, and both scale back to 1.
void Level057Cell::Switch(Level057Cell& target) {
    Locked(true);
    engine::tween::ManagerOf(target).StopAll(*target._transform);
    engine::tween::Scale(*target._transform, SWITCH_SCALE, MOVE_SECONDS);
    engine::tween::ManagerOf(*this).StopAll(*_transform);
    engine::tween::MoveAxis(*_transform, engine::tween::Axis::Z, REST_Z, MOVE_SECONDS, engine::tween::Space::Local);
    // Held weakly because the other cell may be gone by the time the first scaling ends.
    engine::Weak<Level057Cell> other(&target);
    engine::tween::Scale(*_transform, SWITCH_SCALE, MOVE_SECONDS).WhenFinished(Owned(*this, [this, other] {
        HideHighlight();
        Level057Cell* second = other.Get();
        if (!second) return;
        SwitchFast(*second);
        engine::tween::Scale(*second->_transform, 1.0f, MOVE_SECONDS);
        // Check waits for this second scaling, when both sprites and rotations are already in
        // their new cells.
        engine::tween::Scale(*_transform, 1.0f, MOVE_SECONDS).WhenFinished(Owned(*this, [this] {
            if (Level057Controller* owner = controller.Get()) owner->Check();
        }));
    }));
}

// Exchanges sprite and rotation at once, with no tween, while each cell keeps its own required
// sprite. With rotations 1 here and 3 in the target, this cell ends at 270 degrees and the target
// at 90.
void Level057Cell::SwitchFast(Level057Cell& target) {
    std::shared_ptr<engine::Sprite> mine = CellSprite();
    SetCellSprite(target.CellSprite());
    target.SetCellSprite(std::move(mine));
    // Saved first, because the next call overwrites `_rotation`.
    const int rotation = _rotation;
    SetRotation(target._rotation);
    target.SetRotation(rotation);
}

// `shadowRenderer` is not required: Select and HideHighlight both work without it.
void Level057Cell::CheckConfiguration(engine::ConfigurationCheck& check) const {
    check.Require("_requiredSprite", _requiredSprite);
    check.Require("controller", controller);
}

}  // namespace Game::Levels::Level057
