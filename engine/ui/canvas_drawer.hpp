// Draws the element tree of one canvas through a batcher: parents before children, siblings in
// order, each graphic tinted by its colour and the canvas groups above it, clipped by the masks
// above it. Used for overlay canvases (after the world) and world-space canvases (among sprites).
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/render_batcher.hpp"
#include "engine/render/render_device.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace engine {

class Canvas;
class Graphic;
class Transform;

// Device pixels per local unit along the wider of a matrix's two plane axes.
float DeviceScaleOf(const Mat4& localToDevice);

// Sends one mesh to the batcher: positions through `localToDevice`, one colour for every vertex.
// With `snap` and no rotation the mesh moves by under a pixel so its first vertex lands on a whole
// pixel. Every triangle is sent clockwise on the device (SDL's software renderer samples
// axis-aligned quads of the other winding wrongly), and an axis-aligned quad whose texture is
// turned across it (a quarter turn) goes as four triangles around an added centre vertex, since
// that renderer copies such quads unturned. Meshes entirely outside `bounds` (device pixels) are
// skipped. Returns whether it drew.
struct UIDrawScratch {
    std::vector<RenderVertex> vertices;
    std::vector<int> clockwise;  // the mesh's triangles, each turned clockwise
    std::vector<int> indices;    // what is sent
};
bool DrawUIMesh(RenderBatcher& batcher, const UIMesh& mesh, const Mat4& localToDevice, Color color, bool snap,
                const ClipRect& bounds, UIDrawScratch& scratch);

class CanvasDrawer {
public:
    CanvasDrawer(RenderDevice& device, RenderBatcher& batcher, const Mat4& worldToDevice, int width, int height);
    void Draw(Canvas& canvas);
    int drawnGraphics() const { return _drawn; }
    // Where images send a size they have no picture for (a worker); null rasterises on the spot.
    RasterDeferral* rasters = nullptr;

private:
    void Visit(Transform& t, CanvasGroup::Effect effect);
    void DrawGraphic(Graphic& graphic, float alpha);
    void SetClip(std::optional<ClipRect> clip);

    RenderDevice& _device;
    RenderBatcher& _batcher;
    Mat4 _worldToDevice;
    int _width;
    int _height;
    float _canvasScale = 1;
    std::optional<ClipRect> _clip;
    UIMesh _mesh;
    UIDrawScratch _scratch;
    int _drawn = 0;
};

}  // namespace engine
