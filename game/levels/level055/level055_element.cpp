/*
 * Lets a tile be dragged between cells. Start enters the tile in its starting cell, and a release
 * either moves it to an empty cell or sends it home, then asks the controller to check. Occupancy
 * is kept twice, in the tile's `cell` and in the cell's element, and both must change together:
 * State reads the first, while the drop test and the hint's search for free cells read the second.
 */
#include "game/levels/level055/level055_element.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/common/level_actions.hpp"
#include "game/levels/level055/level055_controller.hpp"

namespace Game::Levels::Level055 {

ROOMLOCK_REGISTER_ENUM(Level055Element::LinkColor, [](auto& e) {
    e.Value("Red", Level055Element::LinkColor::Red);
    e.Value("Blue", Level055Element::LinkColor::Blue);
});

ROOMLOCK_REGISTER_RECORD(Level055Element::ElementLink, [](auto& r) {
    r.Field("direction", &Level055Element::ElementLink::direction);
    r.Field("color", &Level055Element::ElementLink::color);
});

ROOMLOCK_REGISTER_COMPONENT(Level055Element, [](auto& t) {
    t.Base(engine::TypeTag<Behaviours::DragBehaviour>{});
    t.Field("links", &Level055Element::links);
    t.Field("controller", &Level055Element::controller);
    t.Field("cell", &Level055Element::cell);
});

void Level055Element::Start() {
    DragBehaviour::Start();
    // Each tile lies in the cell the template names.
    if (Level055Cell* own = cell.Get()) own->SetElement(this);
}

void Level055Element::OnPointerDownEvent() {
    PlayLevelSound("TouchDown");
    engine::Vec3 p = _transform->localPosition();
    _transform->SetLocalPosition({p.x, p.y, LIFT_Z});
}

void Level055Element::OnPointerUpEvent() {
    PlayLevelSound("TouchUp");
    engine::Vec3 p = _transform->localPosition();
    _transform->SetLocalPosition({p.x, p.y, 0});
    Level055Controller* owner = controller.Get();
    // Without a controller there is no target, so the tile goes back to its own cell.
    Level055Cell* target = owner ? owner->CellNear(_transform->position().XY()) : nullptr;
    Level055Cell* own = cell.Get();
    // An occupied cell is refused without trying the next one in range. A drop on the tile's own
    // cell takes the else branch, which centres it again.
    if (target && target != own && !target->Element()) {
        target->SetElement(this);
        if (own) own->SetElement(nullptr);
        cell = target;
    } else {
        _transform->SetLocalPosition({0, 0, 0});
    }
    if (owner) owner->Check();
}

}  // namespace Game::Levels::Level055
