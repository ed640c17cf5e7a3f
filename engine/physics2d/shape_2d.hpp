// A collider's outline in world space, and the geometry tests on it: point containment and
// overlap of two shapes. A shape is a circle or a simple polygon, convex or concave.
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Shape2D {
    enum class Kind { Circle, Polygon };

    Kind kind = Kind::Polygon;
    Vec2 center{};             // circle
    float radius = 0;          // circle
    std::vector<Vec2> points;  // polygon outline, either winding; the last point joins the first
    Rect bounds{};             // axis-aligned box around the shape

    static Shape2D Circle(Vec2 center, float radius);
    static Shape2D Polygon(std::vector<Vec2> points);

    // Points on the outline count as inside.
    bool Contains(Vec2 point) const;
};

// True when the two shapes share any point (touching counts).
bool Overlaps(const Shape2D& a, const Shape2D& b);

bool RectsOverlap(const Rect& a, const Rect& b);
// Segments ab and cd share a point (collinear overlaps and touching ends included).
bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
float SqrDistanceToSegment(Vec2 point, Vec2 a, Vec2 b);
// Even-odd containment in a closed outline; points on an edge count as inside.
bool PolygonContains(const std::vector<Vec2>& outline, Vec2 point);
// Twice the signed area: positive for counter-clockwise outlines.
float SignedDoubleArea(const std::vector<Vec2>& outline);
// The first pair of non-adjacent edges that cross, as indices of their first points; {-1, -1} when
// the outline is simple.
std::pair<int, int> FindSelfIntersection(const std::vector<Vec2>& outline);

}  // namespace engine
