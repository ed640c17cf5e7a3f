/*
 * Supplies the default full-rectangle mesh and the hit test, both working in the element's local
 * space through its RectTransform; without one there is no mesh and no hit.
 */
#include "engine/ui/graphic.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const { return Canvas::RootCanvasOf(transform()); }

void Graphic::PopulateMesh(UIMesh& mesh, const UIMeshContext&) {
    mesh.Clear();
    if (RectTransform* rt = rectTransform()) mesh.AddQuad(rt->rect(), 0, 0, 1, 1);
}

bool Graphic::ContainsWorldPoint(Vec3 world) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vec3 local = rt->InverseTransformPoint(world);
    Vec2 p{local.x, local.y};
    // The location rule is asked only for points inside the rectangle.
    return rt->rect().Contains(p) && IsRaycastLocationValid(p);
}

}  // namespace engine
