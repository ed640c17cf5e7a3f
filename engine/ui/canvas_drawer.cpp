#include "engine/ui/canvas_drawer.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {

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
    int x0 = static_cast<int>(std::floor(minX + 0.5f)), y0 = static_cast<int>(std::floor(minY + 0.5f));
    int x1 = static_cast<int>(std::floor(maxX + 0.5f)), y1 = static_cast<int>(std::floor(maxY + 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool HasActiveMask(const GameObject& go) {
    for (auto& c : go.components())
        if (auto* m = dynamic_cast<const RectMask*>(c.get()); m && m->isActiveAndEnabled()) return true;
    return false;
}

}  // namespace

float DeviceScaleOf(const Mat4& m) {
    float sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[0][1] * m.m[0][1]);
    float sy = std::sqrt(m.m[1][0] * m.m[1][0] + m.m[1][1] * m.m[1][1]);
    return std::max(sx, sy);
}

bool DrawUIMesh(RenderBatcher& batcher, const UIMesh& mesh, const Mat4& m, Color color, bool snap,
                const ClipRect& bounds, std::vector<RenderVertex>& scratch) {
    if (mesh.empty() || mesh.vertices.empty()) return false;
    const float a = m.m[0][0], b = m.m[0][1], c = m.m[1][0], d = m.m[1][1], tx = m.m[3][0], ty = m.m[3][1];
    float ox = 0, oy = 0;
    if (snap && std::fabs(b) < 1e-5f && std::fabs(c) < 1e-5f) {
        Vec2 p = mesh.vertices.front().position;
        float x = a * p.x + tx, y = d * p.y + ty;
        ox = std::round(x) - x;
        oy = std::round(y) - y;
    }
    const Color32 c32 = Color32::From({Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)});
    scratch.resize(mesh.vertices.size());
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const UIVertex& v = mesh.vertices[i];
        RenderVertex& out = scratch[i];
        out.x = a * v.position.x + c * v.position.y + tx + ox;
        out.y = b * v.position.x + d * v.position.y + ty + oy;
        out.color = c32;
        out.u = v.u;
        out.v = v.v;
        minX = std::min(minX, out.x), maxX = std::max(maxX, out.x);
        minY = std::min(minY, out.y), maxY = std::max(maxY, out.y);
    }
    if (maxX <= static_cast<float>(bounds.x) || maxY <= static_cast<float>(bounds.y) ||
        minX >= static_cast<float>(bounds.x + bounds.width) || minY >= static_cast<float>(bounds.y + bounds.height))
        return false;
    batcher.Add(mesh.texture, BlendMode::Alpha, scratch.data(), static_cast<int>(scratch.size()), mesh.indices.data(),
                static_cast<int>(mesh.indices.size()));
    return true;
}

CanvasDrawer::CanvasDrawer(RenderDevice& device, RenderBatcher& batcher, const Mat4& worldToDevice, int width,
                           int height)
    : _device(device), _batcher(batcher), _worldToDevice(worldToDevice), _width(width), _height(height) {}

void CanvasDrawer::Draw(Canvas& canvas) {
    if (!canvas.isActiveAndEnabled()) return;
    _canvasScale = DeviceScaleOf(_worldToDevice * canvas.transform().localToWorldMatrix());
    if (!(_canvasScale > 0) || !std::isfinite(_canvasScale)) return;
    std::optional<ClipRect> outer = _clip;
    CanvasGroup::Effect start;
    if (Transform* parent = canvas.transform().parent()) start = CanvasGroup::EffectAt(*parent);
    Visit(canvas.transform(), start);
    SetClip(outer);
}

void CanvasDrawer::SetClip(std::optional<ClipRect> clip) {
    if (clip == _clip) return;
    _batcher.Flush();
    _device.SetClipRect(clip);
    _clip = clip;
}

void CanvasDrawer::Visit(Transform& t, CanvasGroup::Effect effect) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy() || go.isDestroying()) return;
    effect = CanvasGroup::Combine(effect, go);

    std::optional<ClipRect> outer = _clip;
    if (HasActiveMask(go)) {
        auto* rt = dynamic_cast<RectTransform*>(&t);
        if (rt) {
            ClipRect screen{0, 0, _width, _height};
            ClipRect mask = DeviceRectOf(*rt, _worldToDevice), clipped;
            if (!Intersect(outer ? *outer : screen, mask, clipped)) return;  // nothing below can show
            SetClip(clipped);
        }
    }

    // Graphics of this object, then the children; handlers may not run here, so raw pointers hold.
    for (auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) DrawGraphic(*g, effect.alpha);
    for (Transform* child : t.children()) Visit(*child, effect);

    SetClip(outer);
}

void CanvasDrawer::DrawGraphic(Graphic& graphic, float alpha) {
    Color color = graphic.color();
    Color tint = graphic.tint();
    color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    if (color.a <= 0) return;
    const Mat4 localToDevice = _worldToDevice * graphic.transform().localToWorldMatrix();
    UIMeshContext context;
    context.canvasScale = _canvasScale;
    context.deviceScale = DeviceScaleOf(localToDevice);
    context.maxTextureSize = _device.maxTextureSize();
    _mesh.Clear();
    World::Guard(&graphic, "PopulateMesh", [&] { graphic.PopulateMesh(_mesh, context); });
    ClipRect bounds = _clip ? *_clip : ClipRect{0, 0, _width, _height};
    if (DrawUIMesh(_batcher, _mesh, localToDevice, color, graphic.pixelSnap(), bounds, _scratch)) ++_drawn;
}

}  // namespace engine
