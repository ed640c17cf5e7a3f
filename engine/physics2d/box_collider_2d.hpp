// A rectangle collider: `size` (local units) centred on `offset`.
#pragma once

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    std::string_view TypeName() const override { return "BoxCollider2D"; }

    Vec2 size{1, 1};  // a negative side counts as its magnitude

    Shape2D WorldShape() const override;
};

}  // namespace engine
