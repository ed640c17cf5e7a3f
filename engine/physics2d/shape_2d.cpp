/*
 * Builds circle and polygon shapes with their bounding boxes, and answers containment and overlap
 * queries on them. A query first rejects on the boxes, then picks an exact test by shape kind. The
 * exact polygon tests rest on the sign of a cross product, on counting ray crossings and on
 * point-to-segment distance. The area and self-intersection functions check a raw outline and need
 * no shape.
 */
#include "engine/physics2d/shape_2d.hpp"

#include <utility>

namespace engine {

namespace {

// Points (1, 5) and (4, 2) give origin (1, 2) and size 3 by 3; an empty list gives a default Rect.
Rect BoundsOf(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Sign of the turn a -> b -> c: positive counter-clockwise, 0 collinear.
float Orient(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - a); }

int Sign(float v) { return (v > 0) - (v < 0); }

// c is on segment ab, given that the three points are collinear.
bool WithinSegment(Vec2 a, Vec2 b, Vec2 c) {
    return c.x >= std::min(a.x, b.x) && c.x <= std::max(a.x, b.x) && c.y >= std::min(a.y, b.y) &&
           c.y <= std::max(a.y, b.y);
}

// The containment test covers a circle deep inside the polygon, too far from the edges for the
// distance test to find. The edge distances cover the other cases, including a polygon wholly
// inside the circle.
bool CircleOverlapsPolygon(const Shape2D& circle, const Shape2D& polygon) {
    if (PolygonContains(polygon.points, circle.center)) return true;
    const float r2 = circle.radius * circle.radius;
    const size_t n = polygon.points.size();
    for (size_t i = 0; i < n; ++i)
        if (SqrDistanceToSegment(circle.center, polygon.points[i], polygon.points[(i + 1) % n]) <= r2) return true;
    return false;
}

bool PolygonsOverlap(const Shape2D& a, const Shape2D& b) {
    const size_t n = a.points.size(), m = b.points.size();
    if (n == 0 || m == 0) return false;
    // Two simple outlines share a point exactly when their edges meet or one lies inside the other.
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = a.points[i], q = a.points[(i + 1) % n];
        // An edge whose box misses the other shape cannot meet its edges, which saves the inner
        // loop.
        Rect edge = BoundsOf({p, q});
        if (!RectsOverlap(edge, b.bounds)) continue;
        for (size_t j = 0; j < m; ++j)
            if (SegmentsIntersect(p, q, b.points[j], b.points[(j + 1) % m])) return true;
    }
    // No edges met, so the outlines are either nested or apart, and one point of each is enough to
    // tell.
    return PolygonContains(b.points, a.points[0]) || PolygonContains(a.points, b.points[0]);
}

}  // namespace

Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    // A negative radius would give the box a negative size, so the sign is dropped first.
    s.radius = std::fabs(radius);
    s.bounds = {center.x - s.radius, center.y - s.radius, 2 * s.radius, 2 * s.radius};
    return s;
}

Shape2D Shape2D::Polygon(std::vector<Vec2> points) {
    Shape2D s;
    s.kind = Kind::Polygon;
    // The box must be computed before the move below empties the parameter.
    s.bounds = BoundsOf(points);
    s.points = std::move(points);
    return s;
}

bool Shape2D::Contains(Vec2 point) const {
    if (!bounds.Contains(point)) return false;
    if (kind == Kind::Circle) return (point - center).SqrLength() <= radius * radius;
    return PolygonContains(points, point);
}

bool Overlaps(const Shape2D& a, const Shape2D& b) {
    if (!RectsOverlap(a.bounds, b.bounds)) return false;
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        // Squares are compared to avoid a root: radii 2 and 3 with centres 5 apart give 25 <= 25,
        // so touching counts.
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrLength() <= r * r;
    }
    if (a.kind == K::Circle) return CircleOverlapsPolygon(a, b);
    if (b.kind == K::Circle) return CircleOverlapsPolygon(b, a);
    return PolygonsOverlap(a, b);
}

bool RectsOverlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // The segments cross when c and d lie on different sides of ab, and a and b on different sides
    // of cd. When all four points are collinear every sign is 0, and the range checks below
    // decide.
    int o1 = Sign(Orient(a, b, c)), o2 = Sign(Orient(a, b, d));
    int o3 = Sign(Orient(c, d, a)), o4 = Sign(Orient(c, d, b));
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && WithinSegment(a, b, c)) return true;
    if (o2 == 0 && WithinSegment(a, b, d)) return true;
    if (o3 == 0 && WithinSegment(c, d, a)) return true;
    if (o4 == 0 && WithinSegment(c, d, b)) return true;
    return false;
}

float SqrDistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.SqrLength();
    // Clamping keeps the nearest point on the segment. From (0, 0) to (4, 0), point (6, 0) gives t
    // = 24 / 16, clamped to 1, and a squared distance of 4. A zero-length segment uses t = 0,
    // which avoids dividing by zero and measures to a.
    float t = len2 > 0 ? std::clamp(Vec2::Dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - point).SqrLength();
}

bool PolygonContains(const std::vector<Vec2>& outline, Vec2 point) {
    const size_t n = outline.size();
    if (n < 3) return false;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = outline[j], b = outline[i];
        if (Orient(a, b, point) == 0 && WithinSegment(a, b, point)) return true;
        // Crossing test on a ray towards +x; each edge owns its lower end only.
        if ((b.y > point.y) != (a.y > point.y)) {
            // The two ends lie on different sides of the ray's height, so b.y - a.y cannot be zero
            // here.
            float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < x) inside = !inside;
        }
    }
    return inside;
}

float SignedDoubleArea(const std::vector<Vec2>& outline) {
    float sum = 0;
    const size_t n = outline.size();
    // The square (0, 0), (1, 0), (1, 1), (0, 1) sums to 2, twice its area; reversing the order
    // gives -2.
    for (size_t i = 0, j = n - 1; i < n; j = i++) sum += Vec2::Cross(outline[j], outline[i]);
    return sum;
}

std::pair<int, int> FindSelfIntersection(const std::vector<Vec2>& outline) {
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        Vec2 a = outline[static_cast<size_t>(i)], b = outline[static_cast<size_t>((i + 1) % n)];
        for (int j = i + 1; j < n; ++j) {
            // The last edge also neighbours the first one, since they share point 0.
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            Vec2 c = outline[static_cast<size_t>(j)], d = outline[static_cast<size_t>((j + 1) % n)];
            if (adjacent) {
                // Neighbours share one end; they cross only by folding back onto each other.
                Vec2 shared = j == i + 1 ? b : a;
                Vec2 p = j == i + 1 ? a : b;
                Vec2 q = j == i + 1 ? d : c;
                // With p (0, 0) and shared (4, 0), q (1, 0) gives a dot product of 12, a fold
                // back. Going straight on to q (6, 0) gives -8, which is allowed.
                if (Orient(p, shared, q) == 0 && Vec2::Dot(p - shared, q - shared) > 0) return {i, j};
                continue;
            }
            if (SegmentsIntersect(a, b, c, d)) return {i, j};
        }
    }
    return {-1, -1};
}

}  // namespace engine
