/*
 * Validates a polygon outline before storing it, and converts the stored outline to world space on
 * request. The cheaper checks run first, and the later ones rely on the cleaned outline they
 * leave. The stored points are replaced only after the last check passes.
 */
#include "engine/physics2d/polygon_collider_2d.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

bool PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    auto fail = [&](const std::string& why) {
        Log::Error("PolygonCollider2D on '" + transform().GetPath() + "': " + why + "; points left unchanged");
        return false;
    };
    for (Vec2 p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return fail("a point is not a finite number");
    std::vector<Vec2> outline;
    outline.reserve(points.size());
    // The outline is closed implicitly, so a repeated end point goes too: A, B, B, C, A becomes A,
    // B, C.
    for (Vec2 p : points)
        if (outline.empty() || !(outline.back() == p)) outline.push_back(p);
    while (outline.size() > 1 && outline.back() == outline.front()) outline.pop_back();
    if (outline.size() < 3)
        return fail("an outline needs at least 3 distinct points, got " + std::to_string(outline.size()));
    if (SignedDoubleArea(outline) == 0) return fail("the outline encloses no area");
    // The indices count points of the cleaned outline, not of the caller's list.
    auto [i, j] = FindSelfIntersection(outline);
    if (i >= 0)
        return fail("the outline crosses itself (edges starting at points " + std::to_string(i) + " and " +
                    std::to_string(j) + ")");
    _points = std::move(outline);
    return true;
}

Shape2D PolygonCollider2D::WorldShape() const {
    std::vector<Vec2> world;
    world.reserve(_points.size());
    // The offset is in local units, so it is added before the conversion.
    for (Vec2 p : _points) world.push_back(LocalToWorld2D(p + offset));
    return Shape2D::Polygon(std::move(world));
}

}  // namespace engine
