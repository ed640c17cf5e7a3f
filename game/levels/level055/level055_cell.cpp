/*
 * Keeps a weak reference to the tile lying in a cell and places that tile under the cell's
 * transform. The side names and links registered here describe the neighbours from which the
 * controller builds its grid.
 */
#include "game/levels/level055/level055_cell.hpp"

#include "engine/reflect/registration.hpp"
#include "game/levels/level055/level055_element.hpp"

namespace Game::Levels::Level055 {

ROOMLOCK_REGISTER_ENUM(Level055Cell::Direction, [](auto& e) {
    e.Value("Top", Level055Cell::Direction::Top);
    e.Value("LeftTop", Level055Cell::Direction::LeftTop);
    e.Value("LeftBottom", Level055Cell::Direction::LeftBottom);
    e.Value("Bottom", Level055Cell::Direction::Bottom);
    e.Value("RightBottom", Level055Cell::Direction::RightBottom);
    e.Value("RightTop", Level055Cell::Direction::RightTop);
});

ROOMLOCK_REGISTER_RECORD(Level055Cell::Link, [](auto& r) {
    r.Field("direction", &Level055Cell::Link::direction);
    r.Field("cell", &Level055Cell::Link::cell);
});

ROOMLOCK_REGISTER_COMPONENT(Level055Cell, [](auto& t) {
    t.Base(engine::TypeTag<CacheBehaviour>{});
    t.Field("links", &Level055Cell::links);
});

engine::Vec2 Level055Cell::Position() const { return _transform->position().XY(); }

// Passing null just forgets the tile and leaves its transform alone, so a tile can be placed in
// its new cell before the old cell is emptied.
void Level055Cell::SetElement(Level055Element* element) {
    _element = element;
    if (!element) return;
    engine::Transform& moved = element->transform();
    moved.SetParent(_transform, false);
    moved.SetLocalPosition({0, 0, 0});
}

}  // namespace Game::Levels::Level055
