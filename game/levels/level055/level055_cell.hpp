// Room 55: one hexagonal cell of the board. `links` names the neighbours that exist, by side;
// cells of the tray beside the board have none. Setting its Element parents that tile to the cell
// at local (0, 0, 0).
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/object.hpp"
#include "game/core/cache_behaviour.hpp"

namespace Game::Levels::Level055 {

class Level055Element;

class Level055Cell : public CacheBehaviour {
public:
    ROOMLOCK_COMPONENT_NAME()

    // The six sides, counted anticlockwise from the top (the shared hex grid's numbering).
    enum class Direction { Top = 0, LeftTop = 1, LeftBottom = 2, Bottom = 3, RightBottom = 4, RightTop = 5 };
    struct Link {
        Direction direction = Direction::Top;
        engine::Weak<Level055Cell> cell;
    };

    std::vector<Link> links;

    engine::Vec2 Position() const;
    Level055Element* Element() const { return _element.Get(); }
    // Parents `element` to this cell at local (0, 0, 0); none empties the cell.
    void SetElement(Level055Element* element);

private:
    engine::Weak<Level055Element> _element;
};

}  // namespace Game::Levels::Level055
