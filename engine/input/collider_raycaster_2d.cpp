/*
 * Turns a screen point into a world point, asks the physics system for the colliders there, and
 * reduces them to one result per object. Results are gathered and sorted in a local list before
 * being appended, so hits already in the caller's vector keep their places. Without a physics
 * system or a main camera nothing is added.
 */
#include "engine/input/collider_raycaster_2d.hpp"

#include <algorithm>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/physics_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/sorting.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void ColliderRaycaster2D::Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) {
    Physics2D* physics = _world.FindSystem<Physics2D>();
    if (!physics) return;  // no collider has ever been enabled
    Camera* camera = Camera::Main(_world);
    if (!camera) return;
    Vec2 point = camera->ScreenToWorldPoint(Vec3{screenPosition, 0}).XY();

    struct Candidate {
        RaycastResult result;
        float z;
    };
    std::vector<Candidate> found;
    for (Collider2D* collider : physics->OverlapPointAll(point, camera->cullingMask & eventMask)) {
        GameObject& go = collider->gameObject();
        // An object can have several colliders under the point; only the first one met yields a
        // result.
        bool seen = std::any_of(found.begin(), found.end(),
                                [&](const Candidate& c) { return c.result.gameObject.Get() == &go; });
        if (seen) continue;
        Candidate c;
        c.z = go.transform().position().z;
        c.result.gameObject = &go;
        c.result.worldPosition = {point, c.z};
        c.result.screenPosition = screenPosition;
        c.result.distance = camera->WorldToViewportPoint(c.result.worldPosition).z;
        c.result.raycastOrder = raycastOrder();
        for (auto& component : go.components())
            if (auto* renderer = dynamic_cast<const ISortedRenderer*>(component.get())) {
                c.result.sortingLayer = renderer->sortingLayer();
                c.result.sortingOrder = renderer->sortingOrder();
                // The first sorted renderer in component order decides; later ones on the same
                // object are ignored.
                break;
            }
        found.push_back(std::move(c));
    }
    // OverlapPointAll gives z order with ties in enabling order; a stable sort on layer and order keeps both.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& x, const Candidate& y) {
        // Higher values come first: layer 1 order 0 goes before layer 0 order 5, since order only
        // counts within a layer.
        if (x.result.sortingLayer != y.result.sortingLayer) return x.result.sortingLayer > y.result.sortingLayer;
        return x.result.sortingOrder > y.result.sortingOrder;
    });
    for (auto& c : found) hits.push_back(std::move(c.result));
}

}  // namespace engine
