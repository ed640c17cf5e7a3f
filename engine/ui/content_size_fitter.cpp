/*
 * Resizes the object's rectangle to what its first enabled layout element prefers, and skips the
 * work while a signature of the inputs and the size stays the same.
 */
#include "engine/ui/content_size_fitter.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

bool ContentSizeFitter::UpdateLayout() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return false;
    ILayoutElement* element = nullptr;
    for (auto& c : gameObject().components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->isActiveAndEnabled()) {
            element = e;
            break;
        }
    // Negative means the axis is left alone.
    float want[2] = {-1, -1};
    if (element) {
        if (horizontalFit == FitMode::PreferredSize) want[0] = element->preferredWidth();
        if (verticalFit == FitMode::PreferredSize) want[1] = element->preferredHeight();
    }
    LayoutSignature now;
    now.Add(element);
    now.Add(want[0]), now.Add(want[1]);
    Vec2 size = rt->size();
    now.Add(size.x), now.Add(size.y);
    if (!_signature.values.empty() && now == _signature) return false;

    bool changed = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (want[axis] < 0) continue;
        float current = axis == 0 ? size.x : size.y;
        if (current != want[axis]) {
            rt->SetSizeWithCurrentAnchors(axis, want[axis]);
            changed = true;
        }
    }
    size = rt->size();
    _signature = now;
    // The last two values are the size before fitting. Replacing them with the result lets the
    // next call match: a width fitted from 80 to 120 is stored as 120, otherwise the fitter would
    // run again.
    _signature.values[_signature.values.size() - 2] = size.x;
    _signature.values[_signature.values.size() - 1] = size.y;
    return changed;
}

}  // namespace engine
