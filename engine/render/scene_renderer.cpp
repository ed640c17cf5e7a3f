/*
 * Draws the registered renderers for each active camera, in ascending depth. A renderer joins and
 * leaves the list through its enable and disable hooks, and its _slot, the index in _renderers or
 * -1, must stay in step with that list. For each camera the renderers that pass its culling mask
 * are sorted into _entries and drawn through a batcher. EndFrame follows once, after the last
 * camera.
 */
#include "engine/render/scene_renderer.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/raster_worker.hpp"
#include "engine/render/render_batcher.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

// ---- Renderer registration ------------------------------------------------------------------------

void Renderer::OnEnable() {
    world().GetSystem<SceneRenderer>().Register(*this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    // The system may be gone already, hence the null check; its destructor has then set the slot
    // to -1.
    if (SceneRenderer* scene = world().FindSystem<SceneRenderer>()) scene->Unregister(*this);
    OnRendererDisable();
}

// ---- SceneRenderer ----------------------------------------------------------------------------------

SceneRenderer::SceneRenderer(World& world) : _world(world) {
    _hook = world.AddPhaseHook(FramePhase::Draw, DRAW_PHASE_ORDER, [this] {
        if (enabled && _device) Render();
    });
}

SceneRenderer::~SceneRenderer() {
    _world.RemovePhaseHook(_hook);
    for (Renderer* r : _renderers) r->_slot = -1;
}

void SceneRenderer::Register(Renderer& renderer) {
    if (renderer._slot >= 0) return;
    renderer._slot = static_cast<int>(_renderers.size());
    // Serials only grow, so a renderer disabled and enabled again draws after its equals, on top
    // of them.
    renderer._serial = _nextSerial++;
    _renderers.push_back(&renderer);
}

void SceneRenderer::Unregister(Renderer& renderer) {
    int slot = renderer._slot;
    if (slot < 0 || static_cast<size_t>(slot) >= _renderers.size() || _renderers[static_cast<size_t>(slot)] != &renderer)
        return;
    // Filling the gap with the last entry avoids shifting the rest but changes positions: removing
    // A from A, B, C leaves C, B. The -1 is written last because the renderer may itself be the
    // last entry.
    Renderer* last = _renderers.back();
    _renderers[static_cast<size_t>(slot)] = last;
    last->_slot = slot;
    _renderers.pop_back();
    renderer._slot = -1;
}

void SceneRenderer::Render() {
    _renderedCount = 0;
    if (!_device) return;
    std::vector<Camera*> cameras;
    for (Camera* c : _world.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) _device->Clear(noCameraColor);
    // Only the first camera clears, so those of greater depth draw over its picture.
    for (size_t i = 0; i < cameras.size(); ++i) RenderCamera(*cameras[i], i == 0);
    _device->EndFrame();
}

void SceneRenderer::RenderCamera(const Camera& camera, bool clear) {
    if (clear) _device->Clear(camera.backgroundColor);
    const int width = _device->outputWidth();
    const int height = _device->outputHeight();
    if (width <= 0 || height <= 0) return;

    const Mat4 view = camera.worldToCameraMatrix();
    Mat4 toDevice;  // clip space (-1..1, y up) to device pixels (y down)
    // At 800 by 600, clip x -1 gives -400 + 400 = 0 and x 1 gives 800, while clip y 1 gives -300 +
    // 300 = 0, the top row.
    toDevice.m[0][0] = static_cast<float>(width) * 0.5f;
    toDevice.m[3][0] = static_cast<float>(width) * 0.5f;
    toDevice.m[1][1] = -static_cast<float>(height) * 0.5f;
    toDevice.m[3][1] = static_cast<float>(height) * 0.5f;
    const Mat4 worldToDevice = toDevice * camera.projectionMatrix() * view;

    _entries.clear();
    for (Renderer* r : _renderers) {
        GameObject& go = r->gameObject();
        int layer = go.layer();
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) continue;
        Vec3 p = r->transform().position();
        // Camera space looks down -z: the distance in front of the camera is -z.
        float distance = -(view.m[0][2] * p.x + view.m[1][2] * p.y + view.m[2][2] * p.z + view.m[3][2]);
        _entries.push_back({r->sortingLayer(), r->sortingOrder(), distance, r->_serial, r});
    }
    std::sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        // Serials differ between renderers, so ties come out the same each frame although
        // std::sort is not stable.
        return a.serial < b.serial;
    });

    RenderBatcher batcher(*_device);
    RasterWorker* rasters = _world.FindSystem<RasterWorker>();
    RenderContext context{*_device, batcher, camera, worldToDevice,
                          camera.orthographicSize > 0 ? static_cast<float>(height) / (2 * camera.orthographicSize) : 0,
                          width, height, rasters ? rasters->deferral() : nullptr};
    // A renderer's Draw may enable or disable renderers; the sorted list holds weak handles.
    std::vector<Weak<Renderer>> order;
    order.reserve(_entries.size());
    for (const Entry& e : _entries) order.emplace_back(e.renderer);
    for (const Weak<Renderer>& w : order) {
        Renderer* r = w.Get();
        // Skips a renderer that an earlier Draw destroyed or disabled; one enabled during this
        // pass is not in the list and waits for the next camera or frame.
        if (!r || r->_slot < 0) continue;
        World::Guard(r, "Draw", [&] { r->Draw(context); });
        ++_renderedCount;
    }
    batcher.Flush();
}

}  // namespace engine
