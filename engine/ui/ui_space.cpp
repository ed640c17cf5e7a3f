/*
 * Converts points between the screen and a rectangle's local plane, passing through world
 * coordinates. The root canvas picks the route: in world-space mode the main camera converts,
 * otherwise screen pixels serve directly as world coordinates. When a conversion fails, the output
 * argument keeps its old value.
 */
#include "engine/ui/ui_space.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

bool ScreenPointToLocalPoint(const RectTransform& rt, Vec2 screen, Vec2& local) {
    Canvas* canvas = Canvas::RootCanvasOf(rt);
    if (!canvas) return false;
    Vec3 world{screen, 0};
    if (canvas->renderMode == CanvasRenderMode::WorldSpace) {
        Camera* camera = Camera::Main(rt.world());
        if (!camera) return false;
        world = camera->ScreenToWorldPoint({screen, 0});
        // The camera's depth is replaced by the rectangle's own, so the inverse transform starts
        // from a point level with its pivot.
        world.z = rt.position().z;
    }
    Vec3 p = rt.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool LocalPointToScreenPoint(const RectTransform& rt, Vec2 local, Vec2& screen) {
    Canvas* canvas = Canvas::RootCanvasOf(rt);
    if (!canvas) return false;
    Vec3 world = rt.TransformPoint({local, 0});
    if (canvas->renderMode == CanvasRenderMode::WorldSpace) {
        Camera* camera = Camera::Main(rt.world());
        if (!camera) return false;
        world = camera->WorldToScreenPoint(world);
    }
    screen = {world.x, world.y};
    return true;
}

bool ScreenCenterOf(const RectTransform& rt, Vec2& screen) { return LocalPointToScreenPoint(rt, rt.rect().Center(), screen); }

}  // namespace engine
