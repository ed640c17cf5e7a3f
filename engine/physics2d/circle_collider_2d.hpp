// A circle collider: `radius` (local units) around `offset`. The world radius grows with the larger
// of the object's x and y scale, so the shape stays a circle under any scale.
#pragma once

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    std::string_view TypeName() const override { return "CircleCollider2D"; }

    float radius = 0.5f;  // a negative radius counts as its magnitude

    Shape2D WorldShape() const override;
};

}  // namespace engine
