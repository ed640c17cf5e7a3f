// The triangles of one interface element, in its rectangle's local canvas units (pivot at the
// origin, y up), with texture coordinates (v = 0 at the top row, as the device counts them).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class RasterDeferral;

struct UIVertex {
    Vec2 position;
    float u = 0, v = 0;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;         // three per triangle
    std::shared_ptr<Texture> texture;  // null: the element's colour alone

    void Clear() {
        vertices.clear();
        indices.clear();
        texture.reset();
    }
    bool empty() const { return indices.empty(); }
    // Corners in order bottom-left, top-left, top-right, bottom-right; two triangles.
    void AddQuad(Rect r, float u0, float vTop, float u1, float vBottom);
    // Triangles fanned from the first point of a polygon that is star-shaped about it (convex
    // polygons are). Texture coordinates map `mapRect` linearly onto u0..u1 (left to right) and
    // vTop..vBottom (top to bottom).
    void AddFan(const std::vector<Vec2>& points, Rect mapRect, float u0, float vTop, float u1, float vBottom);
    // Sum of triangle areas (for tests and culling).
    float Area() const;
    // Bounding rectangle of the vertices that triangles use.
    Rect Bounds() const;
    // Whether `p` lies inside any triangle.
    bool Covers(Vec2 p) const;
};

// Information a graphic needs to build its mesh for one draw.
struct UIMeshContext {
    float canvasScale = 1;     // device pixels per canvas unit at the root canvas
    float deviceScale = 1;     // device pixels per local unit of this element
    int maxTextureSize = 4096;
    RasterDeferral* rasters = nullptr;  // sizes without a picture go there (a worker) when set
};

}  // namespace engine
