// Pointer hits on interface elements. Asks every root canvas, topmost first: overlay canvases in
// descending sortingOrder (later enabled first among equals), then world-space canvases in
// descending sorting layer and order through the main camera. Within a canvas the graphic drawn
// last is on top. A graphic takes a hit when it is enabled on an active object, has raycastTarget,
// contains the point, no canvas group above it blocks raycasts and no mask above it leaves the
// point outside. Registered with the world's EventSystem by the CanvasSystem.
#pragma once

#include <vector>

#include "engine/input/raycaster.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

class Canvas;
class CanvasSystem;
class Graphic;
class Transform;
class World;

class GraphicRaycaster : public IRaycaster {
public:
    GraphicRaycaster(World& world, CanvasSystem& canvases) : _world(world), _canvases(canvases) {}

    int raycastOrder() const override { return RAYCAST_ORDER_INTERFACE; }
    void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) override;

    // The graphics of one canvas under a world point, topmost first.
    static void RaycastCanvas(Canvas& canvas, Vec3 worldPoint, std::vector<Graphic*>& out);

private:
    static void Visit(Transform& t, CanvasGroup::Effect effect, Vec3 worldPoint, std::vector<Graphic*>& out);

    World& _world;
    CanvasSystem& _canvases;
    std::vector<Graphic*> _scratch;
};

}  // namespace engine
