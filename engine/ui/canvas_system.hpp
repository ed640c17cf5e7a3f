// The world's interface canvases: draws the overlay canvases after the cameras (Draw phase, after
// the SceneRenderer, on its device), keeps their layout up to date (end of every frame and again
// before drawing) and owns the GraphicRaycaster, registered with the EventSystem, through which
// the pointer reaches interface elements before the 2D colliders.
//
// Created by the first canvas that is enabled.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/render_device.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/graphic_raycaster.hpp"

namespace engine {

class Canvas;

class CanvasSystem : public System {
public:
    static constexpr int DRAW_PHASE_ORDER = 100;     // after SceneRenderer::DRAW_PHASE_ORDER
    static constexpr int LAYOUT_PHASE_ORDER = 1000;  // late in the end-of-frame phase

    explicit CanvasSystem(World& world);
    ~CanvasSystem() override;

    // Enabled root canvases in drawing order: world-space ones first (the scene renderer sorts
    // them among sprites), then overlay ones by sortingOrder, then enabling order.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // The reverse: what the pointer meets first.
    std::vector<Canvas*> CanvasesTopmostFirst() const;

    // Draws every overlay canvas now (the Draw phase calls this with the scene renderer's device).
    void RenderOverlays(RenderDevice& device);
    // Lays out every canvas whose layout inputs changed (fitters, then layout groups).
    void UpdateLayout();

    GraphicRaycaster& raycaster() { return _raycaster; }
    // Graphics drawn by the last RenderOverlays.
    int drawnGraphics() const { return _drawnGraphics; }

private:
    friend class Canvas;
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    World& _world;
    GraphicRaycaster _raycaster;
    std::vector<Canvas*> _canvases;
    std::uint64_t _nextSerial = 1;
    int _drawHook = 0;
    int _layoutHook = 0;
    int _drawnGraphics = 0;
};

}  // namespace engine
