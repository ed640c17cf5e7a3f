/*
 * Decides when a group must lay out again and pins children in place for the subclasses.
 * UpdateLayout compares a fresh signature with the stored one and calls LayoutNow when they
 * differ; LayoutNow runs the subclass's Arrange, which positions children through PlaceChild. The
 * stored signature is what links one pass to the next.
 */
#include "engine/ui/layout_group.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        GameObject& go = child->gameObject();
        if (rt && go.activeSelf() && !go.isDestroying()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Sign(LayoutSignature& s) const {
    s.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    s.Add(r.width), s.Add(r.height);
    s.Add(padding.left), s.Add(padding.right), s.Add(padding.top), s.Add(padding.bottom);
    s.Add(static_cast<float>(childAlignment));
    SignSettings(s);
    for (RectTransform* child : LayoutChildren()) {
        s.Add(child);
        Vec2 size = child->size(), pivot = child->pivot(), amin = child->anchorMin(), amax = child->anchorMax();
        for (float v : {size.x, size.y, pivot.x, pivot.y, amin.x, amin.y, amax.x, amax.y}) s.Add(v);
        for (auto& c : child->gameObject().components())
            if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->isActiveAndEnabled()) {
                s.Add(e->preferredWidth());
                s.Add(e->preferredHeight());
                break;
            }
    }
}

bool LayoutGroup::UpdateLayout() {
    LayoutSignature now;
    Sign(now);
    // An empty stored signature marks the group as dirty, so it lays out without comparing.
    if (!_signature.values.empty() && now == _signature) return false;
    LayoutNow();
    return true;
}

void LayoutGroup::LayoutNow() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Arrange(LayoutChildren(), rt->rect());
    // Signed after Arrange because placing children alters sizes and anchors that are part of the
    // signature; an earlier one would make the group's own changes look like new input.
    Sign(_signature);
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, Vec2 size) {
    const Vec2 corner{0, 1};
    // Anchors go first: once both sit on one point, sizeDelta is the child's full size.
    if (!(child.anchorMin() == corner) || !(child.anchorMax() == corner)) child.SetAnchors(corner, corner);
    if (!(child.sizeDelta() == size)) child.SetSizeDelta(size);
    Vec2 pivot = child.pivot();
    // Local y grows upwards, hence the minus signs. At (10, 20) with size 100 x 50 and a centred
    // pivot the position is (60, -45).
    Vec2 position{x + size.x * pivot.x, -y - size.y * (1 - pivot.y)};
    if (!(child.anchoredPosition() == position)) child.SetAnchoredPosition(position);
}

float LayoutGroup::PreferredSizeOf(RectTransform& child, int axis) {
    for (auto& c : child.gameObject().components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->isActiveAndEnabled()) {
            float v = axis == 0 ? e->preferredWidth() : e->preferredHeight();
            if (v >= 0) return v;
            // A negative answer falls back to the current size; later elements are not asked.
            break;
        }
    Vec2 size = child.size();
    return axis == 0 ? size.x : size.y;
}

}  // namespace engine
