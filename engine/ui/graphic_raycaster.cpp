/*
 * Finds the graphics under a screen point, topmost first. Raycast goes through the canvases from
 * the top, picks a test point for each, and RaycastCanvas walks the tree with Visit in drawing
 * order and reverses what it found. The walk mirrors the drawer's rules for inactive objects,
 * masks and groups, so the two must change together.
 */
#include "engine/ui/graphic_raycaster.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void GraphicRaycaster::Visit(Transform& t, CanvasGroup::Effect effect, Vec3 worldPoint, std::vector<Graphic*>& out) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy() || go.isDestroying()) return;
    effect = CanvasGroup::Combine(effect, go);
    for (auto& c : go.components()) {
        auto* m = dynamic_cast<RectMask*>(c.get());
        if (!m || !m->isActiveAndEnabled()) continue;
        auto* rt = dynamic_cast<RectTransform*>(&t);
        if (rt && !rt->ContainsWorldPoint(worldPoint)) return;  // clipped away, children too
    }
    // Only this object's graphics are skipped; the children are still visited, since a group below
    // with ignoreParentGroups can take hits again.
    if (effect.blocksRaycasts)
        for (auto& c : go.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->raycastTarget && g->isActiveAndEnabled() && g->ContainsWorldPoint(worldPoint)) out.push_back(g);
        }
    for (Transform* child : t.children()) Visit(*child, effect, worldPoint, out);
}

void GraphicRaycaster::RaycastCanvas(Canvas& canvas, Vec3 worldPoint, std::vector<Graphic*>& out) {
    size_t first = out.size();
    CanvasGroup::Effect start;
    if (Transform* parent = canvas.transform().parent()) start = CanvasGroup::EffectAt(*parent);
    Visit(canvas.transform(), start, worldPoint, out);
    // Only the new entries are reversed: with two hits already in `out`, A, B, C become C, B, A
    // behind them.
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

void GraphicRaycaster::Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) {
    Camera* camera = nullptr;
    bool cameraLooked = false;
    for (Canvas* canvas : _canvases.CanvasesTopmostFirst()) {
        Vec3 worldPoint{screenPosition, 0};
        Vec3 reported = worldPoint;
        float distance = 0;
        // The main camera is looked up once, and only if there is a canvas to test.
        if (!cameraLooked) {
            camera = Camera::Main(_world);
            cameraLooked = true;
        }
        if (canvas->renderMode == CanvasRenderMode::WorldSpace) {
            // Without a camera world-space canvases cannot be hit, but overlay ones still can.
            if (!camera) continue;
            int layer = canvas->gameObject().layer();
            // The range check comes first because shifting by a negative amount or by 32 and more
            // is undefined. Layer 5 tests bit value 32.
            if (layer < 0 || layer > 31 || !(camera->cullingMask & (1u << layer))) continue;
            worldPoint = camera->ScreenToWorldPoint({screenPosition, 0});
            // The test point is moved onto the canvas's depth, and the distance is then measured
            // along z alone.
            worldPoint.z = canvas->transform().position().z;
            reported = worldPoint;
            Vec3 eye = camera->transform().position();
            distance = std::fabs(worldPoint.z - eye.z);
        } else if (camera) {
            // Overlay canvases live in screen pixels; hits report the world point under them.
            reported = camera->ScreenToWorldPoint({screenPosition, 0});
            reported.z = 0;
        }
        _scratch.clear();
        RaycastCanvas(*canvas, worldPoint, _scratch);
        for (Graphic* g : _scratch) {
            RaycastResult r;
            r.gameObject = &g->gameObject();
            r.worldPosition = reported;
            r.screenPosition = screenPosition;
            r.distance = distance;
            r.sortingLayer = canvas->sortingLayer();
            r.sortingOrder = canvas->sortingOrder();
            hits.push_back(r);
        }
    }
}

}  // namespace engine
