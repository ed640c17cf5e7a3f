/*
 * Turns a canvas's element tree into batched triangles, depth first. Draw measures the canvas
 * scale and gathers the group settings from above, then Visit walks the tree, narrowing the clip
 * at masks and passing the combined group effect down. DrawGraphic has a graphic fill the shared
 * mesh, and DrawUIMesh transforms it, drops it if it lies out of bounds, fixes winding and quad
 * layout, and hands it to the batcher. The clip is shared state: a visit that changes it puts back
 * the value it found. The mesh and scratch buffers are reused from one graphic to the next, so
 * their contents last for a single draw.
 */
#include "engine/ui/canvas_drawer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

// `out` is written even when the result is false, with a width or height of 0. Rectangles that
// merely touch do not overlap: spans 0 to 10 and 10 to 20 give a width of 0.
bool Intersect(const ClipRect& a, const ClipRect& b, ClipRect& out) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    return out.width > 0 && out.height > 0;
}

// The device-pixel bounding box of a rectangle's corners.
ClipRect DeviceRectOf(const RectTransform& rt, const Mat4& worldToDevice) {
    Vec3 corners[4];
    rt.GetWorldCorners(corners);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec3 c : corners) {
        Vec3 d = worldToDevice.MultiplyPoint(c);
        minX = std::min(minX, d.x), maxX = std::max(maxX, d.x);
        minY = std::min(minY, d.y), maxY = std::max(maxY, d.y);
    }
    // Edges are rounded to the nearest pixel, halves upwards (10.5 becomes 11), and the size is
    // taken from the rounded edges. Two rectangles that share an edge therefore meet without a gap
    // or an overlap.
    int x0 = static_cast<int>(std::floor(minX + 0.5f)), y0 = static_cast<int>(std::floor(minY + 0.5f));
    int x1 = static_cast<int>(std::floor(maxX + 0.5f)), y1 = static_cast<int>(std::floor(maxY + 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool HasActiveMask(const GameObject& go) {
    for (auto& c : go.components())
        if (auto* m = dynamic_cast<const RectMask*>(c.get()); m && m->isActiveAndEnabled()) return true;
    return false;
}

// SDL's software renderer draws two triangles that make an axis-aligned rectangle as one copy; when
// their shared edge runs from the top-right to the bottom-left corner it samples small textures
// wrongly (a 2 x 2 picture comes out in one colour). Every such pair, taken in the order the
// renderer pairs them, is rewritten clockwise with the edge from the top-left to the bottom-right.
// The copy only mirrors the picture, never turns it: a rectangle whose texture runs across it (a
// quarter turn) is sent instead as four triangles around an added centre vertex, which the renderer
// draws as triangles. `in` holds clockwise triangles; `out` gets them rewritten in the same order.
void CanonicalizeQuads(std::vector<RenderVertex>& v, const std::vector<int>& in, std::vector<int>& out) {
    const size_t triangles = in.size() / 3;
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    auto sameUV = [](float a, float b) { return std::fabs(a - b) < 1e-5f; };
    out.clear();
    out.reserve(in.size());
    size_t t = 0;
    while (t < triangles) {
        const int* a = &in[t * 3];
        int corners[4];
        int n = 0;
        // Collects the distinct vertex indices of this triangle and the next. Two triangles
        // sharing an edge, such as 0 1 2 and 0 2 3, give four; a fifth sets n to 5, which rules
        // the pair out. Corners are matched by index, so equal positions under different indices
        // do not count as shared. A last triangle without a partner leaves n at 0.
        for (int k = 0; t + 1 < triangles && k < 6 && n <= 4; ++k) {
            bool seen = false;
            for (int j = 0; j < n; ++j) seen = seen || corners[j] == a[k];
            if (!seen) {
                if (n == 4) {
                    n = 5;
                    break;
                }
                corners[n++] = a[k];
            }
        }
        bool rect = n == 4;
        float minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (rect) {
            minX = maxX = v[static_cast<size_t>(corners[0])].x;
            minY = maxY = v[static_cast<size_t>(corners[0])].y;
            for (int c : corners) {
                minX = std::min(minX, v[static_cast<size_t>(c)].x), maxX = std::max(maxX, v[static_cast<size_t>(c)].x);
                minY = std::min(minY, v[static_cast<size_t>(c)].y), maxY = std::max(maxY, v[static_cast<size_t>(c)].y);
            }
            // A box without width or height would let one vertex match opposite sides, so it is
            // not treated as a rectangle.
            rect = !same(minX, maxX) && !same(minY, maxY);
        }
        int tl = -1, tr = -1, br = -1, bl = -1;
        // Each vertex must sit on a corner of the bounding box. If two land on the same corner,
        // another stays at -1 and the pair is rejected below.
        for (int k = 0; rect && k < 4; ++k) {
            const RenderVertex& p = v[static_cast<size_t>(corners[k])];
            bool left = same(p.x, minX), right = same(p.x, maxX), top = same(p.y, minY), bottom = same(p.y, maxY);
            if (left && top) tl = corners[k];
            else if (right && top) tr = corners[k];
            else if (right && bottom) br = corners[k];
            else if (left && bottom) bl = corners[k];
            else rect = false;
        }
        // Just one triangle is passed through, not the pair, so the next one can still form a
        // rectangle with the triangle after it.
        if (!rect || tl < 0 || tr < 0 || br < 0 || bl < 0) {
            out.insert(out.end(), a, a + 3);
            ++t;
            continue;
        }
        const RenderVertex &p = v[static_cast<size_t>(tl)], &q = v[static_cast<size_t>(tr)],
                           &r = v[static_cast<size_t>(br)], &s = v[static_cast<size_t>(bl)];
        // True when u is constant down the left and right sides and v along the top and bottom,
        // mirrored or not. After a quarter turn u changes down the sides instead, and the test
        // fails.
        const bool alongSides = sameUV(p.u, s.u) && sameUV(q.u, r.u) && sameUV(p.v, q.v) && sameUV(s.v, r.v);
        if (alongSides) {
            out.insert(out.end(), {tl, tr, br, tl, br, bl});
        } else {
            RenderVertex centre = p;
            centre.x = (p.x + q.x + r.x + s.x) / 4, centre.y = (p.y + q.y + r.y + s.y) / 4;
            centre.u = (p.u + q.u + r.u + s.u) / 4, centre.v = (p.v + q.v + r.v + s.v) / 4;
            const int c = static_cast<int>(v.size());
            v.push_back(centre);  // may move the vertices: p..s are not read after this
            // The four triangles run clockwise round the centre, like the input, and fill the same
            // area. `c` was taken before the push, so it is the index of the added vertex.
            out.insert(out.end(), {tl, tr, c, tr, br, c, br, bl, c, bl, tl, c});
        }
        t += 2;
    }
}

}  // namespace

// The first two matrix rows are the images of the local x and y axes, so their lengths are the
// scales, whatever the rotation. A quarter turn at scale 2 has rows (0, 2) and (-2, 0) and still
// gives 2.
float DeviceScaleOf(const Mat4& m) {
    float sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[0][1] * m.m[0][1]);
    float sy = std::sqrt(m.m[1][0] * m.m[1][0] + m.m[1][1] * m.m[1][1]);
    return std::max(sx, sy);
}

bool DrawUIMesh(RenderBatcher& batcher, const UIMesh& mesh, const Mat4& m, Color color, bool snap,
                const ClipRect& bounds, UIDrawScratch& scratch) {
    if (mesh.empty() || mesh.vertices.empty()) return false;
    const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1], tx = m.m[3][0], ty = m.m[3][1];
    float ox = 0, oy = 0;
    // One offset serves the whole mesh, so its shape is kept: a first vertex landing at x = 10.3
    // shifts everything by -0.3. With rotation or skew the offset stays 0.
    if (snap && std::fabs(b) < 1e-5f && std::fabs(c) < 1e-5f) {
        Vec2 p = mesh.vertices.front().position;
        float x = a * p.x + tx, y = d * p.y + ty;
        ox = std::round(x) - x;
        oy = std::round(y) - y;
    }
    const Color32 c32 = Color32::From({Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)});
    std::vector<RenderVertex>& vertices = scratch.vertices;
    vertices.resize(mesh.vertices.size());
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& v = mesh.vertices[i];
        RenderVertex& out = vertices[i];
        out.x = a * v.position.x + c * v.position.y + tx + ox;
        out.y = b * v.position.x + d * v.position.y + ty + oy;
        out.color = c32;
        out.u = v.u;
        out.v = v.v;
        minX = std::min(minX, out.x), maxX = std::max(maxX, out.x);
        minY = std::min(minY, out.y), maxY = std::max(maxY, out.y);
    }
    // A mesh that merely touches the bounds counts as outside. The test uses the snapped positions
    // and comes before the index work, so a hidden mesh costs no more than its transform.
    if (maxX <= static_cast<float>(bounds.x) || maxY <= static_cast<float>(bounds.y) ||
        minX >= static_cast<float>(bounds.x + bounds.width) || minY >= static_cast<float>(bounds.y + bounds.height))
        return false;
    std::vector<int>& indices = scratch.clockwise;
    indices.assign(mesh.indices.begin(), mesh.indices.end());
    // Swapping two indices reverses the winding. For (0,0), (0,10), (10,0) the product is 0 * 0 -
    // 10 * 10 = -100, so the last two trade places and the triangle runs right, then down. A
    // matrix that flips y turns triangles over, so the check is made on device positions.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const RenderVertex& p = vertices[static_cast<size_t>(indices[i])];
        const RenderVertex& q = vertices[static_cast<size_t>(indices[i + 1])];
        const RenderVertex& r = vertices[static_cast<size_t>(indices[i + 2])];
        // y grows downwards on the device: clockwise on screen is a positive cross product.
        if ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x) < 0) std::swap(indices[i + 1], indices[i + 2]);
    }
    // Must come before the batcher call, as it may append centre vertices; the vertex pointer and
    // count are read afterwards.
    CanonicalizeQuads(vertices, indices, scratch.indices);
    batcher.Add(mesh.texture, BlendMode::Alpha, vertices.data(), static_cast<int>(vertices.size()),
                scratch.indices.data(), static_cast<int>(scratch.indices.size()));
    return true;
}

CanvasDrawer::CanvasDrawer(RenderDevice& device, RenderBatcher& batcher, const Mat4& worldToDevice, int width,
                           int height)
    : _device(device), _batcher(batcher), _worldToDevice(worldToDevice), _width(width), _height(height) {}

void CanvasDrawer::Draw(Canvas& canvas) {
    if (!canvas.isActiveAndEnabled()) return;
    // Measured once for the canvas and given to its graphics as canvasScale; deviceScale is worked
    // out for each graphic from its own transform.
    _canvasScale = DeviceScaleOf(_worldToDevice * canvas.transform().localToWorldMatrix());
    // A canvas scaled to nothing, or with a broken matrix, is skipped whole.
    if (!(_canvasScale > 0) || !std::isfinite(_canvasScale)) return;
    std::optional<ClipRect> outer = _clip;
    CanvasGroup::Effect start;
    // Groups above the canvas are gathered here because the walk starts at the canvas, whose own
    // groups Visit adds.
    if (Transform* parent = canvas.transform().parent()) start = CanvasGroup::EffectAt(*parent);
    Visit(canvas.transform(), start);
    SetClip(outer);
}

void CanvasDrawer::SetClip(std::optional<ClipRect> clip) {
    if (clip == _clip) return;
    // Triangles already batched belong to the old clip, so they must go out before the device
    // changes it. An unchanged clip returns earlier and leaves the batch whole.
    _batcher.Flush();
    _device.SetClipRect(clip);
    _clip = clip;
}

void CanvasDrawer::Visit(Transform& t, CanvasGroup::Effect effect) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy() || go.isDestroying()) return;
    // `effect` is a copy, so what is folded in here reaches this object's graphics and its
    // children but not its siblings.
    effect = CanvasGroup::Combine(effect, go);

    std::optional<ClipRect> outer = _clip;
    if (HasActiveMask(go)) {
        auto* rt = dynamic_cast<RectTransform*>(&t);
        if (rt) {
            ClipRect screen{0, 0, _width, _height};
            ClipRect mask = DeviceRectOf(*rt, _worldToDevice), clipped;
            // Masks nest by intersection: inside a clip spanning x 0 to 100, a mask spanning 50 to
            // 150 leaves 50 to 100. Returning here needs no restore, since the clip has not been
            // changed yet.
            if (!Intersect(outer ? *outer : screen, mask, clipped)) return;  // nothing below can show
            SetClip(clipped);
        }
    }

    // Graphics of this object, then the children; handlers may not run here, so raw pointers hold.
    for (auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) DrawGraphic(*g, effect.alpha);
    // Children come after the object's own graphics and so paint over them, a later sibling over
    // an earlier one.
    for (Transform* child : t.children()) Visit(*child, effect);

    // Without this the object's mask would go on clipping its later siblings.
    SetClip(outer);
}

void CanvasDrawer::DrawGraphic(Graphic& graphic, float alpha) {
    Color color = graphic.color();
    Color tint = graphic.tint();
    // Alpha is a product: a colour at 0.5, a tint at 1 and groups at 0.5 give 0.25. A result of 0
    // or less returns before the mesh is built.
    color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    if (color.a <= 0) return;
    const Mat4 localToDevice = _worldToDevice * graphic.transform().localToWorldMatrix();
    UIMeshContext context;
    context.canvasScale = _canvasScale;
    context.deviceScale = DeviceScaleOf(localToDevice);
    context.maxTextureSize = _device.maxTextureSize();
    context.rasters = rasters;
    // The mesh is shared, so shapes left from the last graphic would be drawn again without this.
    // A graphic that adds nothing leaves it empty, and DrawUIMesh then returns false and it is not
    // counted.
    _mesh.Clear();
    World::Guard(&graphic, "PopulateMesh", [&] { graphic.PopulateMesh(_mesh, context); });
    ClipRect bounds = _clip ? *_clip : ClipRect{0, 0, _width, _height};
    if (DrawUIMesh(_batcher, _mesh, localToDevice, color, graphic.pixelSnap(), bounds, _scratch)) ++_drawn;
}

}  // namespace engine
