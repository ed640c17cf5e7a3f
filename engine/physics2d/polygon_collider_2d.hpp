// A polygon collider: one closed outline of local points (shifted by `offset`), convex or concave.
// The outline must not cross itself. With no points it covers nothing.
#pragma once

#include <vector>

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::string_view TypeName() const override { return "PolygonCollider2D"; }

    const std::vector<Vec2>& points() const { return _points; }
    // Repeated neighbouring points are dropped. Fewer than three distinct points, a non-finite
    // coordinate, no area or a self-crossing outline is an error naming the object: the points are
    // left as they were and false comes back.
    bool SetPoints(std::vector<Vec2> points);

    Shape2D WorldShape() const override;

private:
    std::vector<Vec2> _points;
};

}  // namespace engine
