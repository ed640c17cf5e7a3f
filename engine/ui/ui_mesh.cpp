/*
 * Builds and measures indexed triangle lists for interface drawing. AddQuad and AddFan append to
 * the shared vertex and index arrays, so one mesh can hold several shapes. Area, Bounds and Covers
 * read the result through the indices, three per triangle.
 */
#include "engine/ui/ui_mesh.hpp"

#include <cmath>

namespace engine {

void UIMesh::AddQuad(Rect r, float u0, float vTop, float u1, float vBottom) {
    // New indices are offset by the vertices already present; without this a second shape would
    // point into the first.
    int base = static_cast<int>(vertices.size());
    vertices.push_back({{r.x, r.y}, u0, vBottom});
    vertices.push_back({{r.x, r.y + r.height}, u0, vTop});
    vertices.push_back({{r.x + r.width, r.y + r.height}, u1, vTop});
    vertices.push_back({{r.x + r.width, r.y}, u1, vBottom});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIMesh::AddFan(const std::vector<Vec2>& points, Rect mapRect, float u0, float vTop, float u1,
                              float vBottom) {
    if (points.size() < 3) return;
    int base = static_cast<int>(vertices.size());
    for (Vec2 p : points) {
        // A flat mapRect would divide by zero, so that axis takes u0 or vBottom.
        float fx = mapRect.width != 0 ? (p.x - mapRect.x) / mapRect.width : 0;
        float fy = mapRect.height != 0 ? (p.y - mapRect.y) / mapRect.height : 0;
        vertices.push_back({p, Lerp(u0, u1, fx), Lerp(vBottom, vTop, fy)});
    }
    // Triangles share the first point, so five points give three. The outline must be convex, or
    // at least fully visible from that point.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

namespace {
float Cross(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - a); }
}  // namespace

float UIMesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = vertices[static_cast<size_t>(indices[i])].position;
        Vec2 b = vertices[static_cast<size_t>(indices[i + 1])].position;
        Vec2 c = vertices[static_cast<size_t>(indices[i + 2])].position;
        // The absolute value makes winding irrelevant; overlapping triangles count twice.
        area += std::fabs(Cross(a, b, c)) * 0.5f;
    }
    return area;
}

Rect UIMesh::Bounds() const {
    if (indices.empty()) return {};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i : indices) {
        Vec2 p = vertices[static_cast<size_t>(i)].position;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool UIMesh::Covers(Vec2 p) const {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vec2 a = vertices[static_cast<size_t>(indices[i])].position;
        Vec2 b = vertices[static_cast<size_t>(indices[i + 1])].position;
        Vec2 c = vertices[static_cast<size_t>(indices[i + 2])].position;
        float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0, hasPos = d1 > 0 || d2 > 0 || d3 > 0;
        // The point is inside or on an edge when the signs do not conflict, for either winding.
        // Triangles without area are skipped, as their signs prove nothing.
        if (!(hasNeg && hasPos) && std::fabs(Cross(a, b, c)) > 0) return true;
    }
    return false;
}

}  // namespace engine
