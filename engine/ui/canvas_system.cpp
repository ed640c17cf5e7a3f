/*
 * Keeps the list of enabled canvases and runs layout and overlay drawing for them from two frame
 * hooks. The draw hook lays out first and then renders the overlays if the scene renderer is
 * enabled and has a device; the end-of-frame hook does layout alone. Both go through
 * CanvasesInDrawOrder, which filters and sorts the list afresh on each call. Canvases add and
 * remove themselves as they are enabled and disabled, sharing their registered flag and serial
 * with this system.
 */
#include "engine/ui/canvas_system.hpp"

#include <algorithm>

#include "engine/input/event_system.hpp"
#include "engine/render/raster_worker.hpp"
#include "engine/render/render_batcher.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_drawer.hpp"
#include "engine/ui/layout_pass.hpp"

namespace engine {

CanvasSystem::CanvasSystem(World& world) : _world(world), _raycaster(world, *this) {
    // Made before this system, so it is destroyed after it.
    world.GetSystem<EventSystem>().AddRaycaster(_raycaster);
    world.GetSystem<SceneRenderer>();
    // Layout runs even when there is no device to draw on, so sizes stay current without
    // rendering.
    _drawHook = world.AddPhaseHook(FramePhase::Draw, DRAW_PHASE_ORDER, [this] {
        UpdateLayout();
        SceneRenderer* scene = _world.FindSystem<SceneRenderer>();
        if (scene && scene->enabled && scene->device()) RenderOverlays(*scene->device());
    });
    _layoutHook = world.AddPhaseHook(FramePhase::EndOfFrame, LAYOUT_PHASE_ORDER, [this] { UpdateLayout(); });
}

CanvasSystem::~CanvasSystem() {
    // The hooks capture `this`, so they must be gone before the system is.
    _world.RemovePhaseHook(_drawHook);
    _world.RemovePhaseHook(_layoutHook);
    if (EventSystem* events = _world.FindSystem<EventSystem>()) events->RemoveRaycaster(_raycaster);
    // Canvases may outlive the system. A flag left true would make a later Register return without
    // adding the canvas.
    for (Canvas* c : _canvases) c->_registered = false;
}

void CanvasSystem::Register(Canvas& canvas) {
    if (canvas._registered) return;
    canvas._registered = true;
    // Enabling a canvas again gives it a new serial, so it moves above others with the same
    // sorting order.
    canvas._serial = _nextSerial++;
    _canvases.push_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) {
    if (!canvas._registered) return;
    canvas._registered = false;
    _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), &canvas), _canvases.end());
}

std::vector<Canvas*> CanvasSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    for (Canvas* c : _canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // std::sort does not keep the order of equal items, so the unique serial decides ties. Overlay
    // canvases skip the sorting layer: an order of 1 draws before 2 whatever their layers.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        bool wa = a->renderMode == CanvasRenderMode::WorldSpace, wb = b->renderMode == CanvasRenderMode::WorldSpace;
        if (wa != wb) return wa;
        if (wa) {
            if (a->sortingLayer() != b->sortingLayer()) return a->sortingLayer() < b->sortingLayer();
        }
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->_serial < b->_serial;
    });
    return out;
}

std::vector<Canvas*> CanvasSystem::CanvasesTopmostFirst() const {
    std::vector<Canvas*> out = CanvasesInDrawOrder();
    std::reverse(out.begin(), out.end());
    return out;
}

void CanvasSystem::RenderOverlays(RenderDevice& device) {
    _drawnGraphics = 0;
    const int width = device.outputWidth(), height = device.outputHeight();
    if (width <= 0 || height <= 0) return;
    const Screen& screen = _world.GetSystem<Screen>();
    // Overlay canvases are laid out in screen pixels (origin bottom left); the device counts from the top.
    float sx = screen.width > 0 ? static_cast<float>(width) / static_cast<float>(screen.width) : 1.0f;
    float sy = screen.height > 0 ? static_cast<float>(height) / static_cast<float>(screen.height) : 1.0f;
    // Scales and flips y. With a screen 1000 high and an output 2000 high, sy is 2: y = 0 maps to
    // 2000, the bottom row edge, and y = 1000 maps to 0.
    Mat4 toDevice;
    toDevice.m[0][0] = sx;
    toDevice.m[1][1] = -sy;
    toDevice.m[3][1] = static_cast<float>(height);
    RenderBatcher batcher(device);
    RasterWorker* worker = _world.FindSystem<RasterWorker>();
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        if (canvas->renderMode != CanvasRenderMode::ScreenSpaceOverlay) continue;
        // A new drawer starts without a clip and with its count at 0, so the counts can be summed.
        CanvasDrawer drawer(device, batcher, toDevice, width, height);
        drawer.rasters = worker ? worker->deferral() : nullptr;
        drawer.Draw(*canvas);
        _drawnGraphics += drawer.drawnGraphics();
    }
    // Triangles still waiting in the batcher must reach the device before the frame ends.
    batcher.Flush();
    device.EndFrame();
}

void CanvasSystem::UpdateLayout() {
    // World-space canvases are laid out here too. Nested ones are not visited separately, since
    // the list holds root canvases.
    for (Canvas* canvas : CanvasesInDrawOrder()) RebuildLayout(canvas->transform());
}

}  // namespace engine
