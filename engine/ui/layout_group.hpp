// Base of the layout groups: they place (and may size) the active children of their rectangle
// inside its padding, gathered at childAlignment. Children are pinned to the parent's top-left
// corner (anchors (0, 1)) and keep their pivots. A group lays out again whenever its rectangle,
// its settings, or its children (which, their order, sizes, pivots, anchors) changed.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/layout_controller.hpp"
#include "engine/ui/text_anchor.hpp"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutController, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    bool isLayoutGroup() const override { return true; }
    bool UpdateLayout() override;
    void SetLayoutDirty() override { _signature.Clear(); }
    // Lays out now, changed or not.
    void LayoutNow();

    RectTransform* rectTransform() const;
    // The children that take part: active, not being destroyed, with a rectangle transform.
    std::vector<RectTransform*> LayoutChildren() const;

    void OnEnable() override { SetLayoutDirty(); }

protected:
    // Places and sizes the children inside `rect` (the group's own rectangle, local units).
    virtual void Arrange(const std::vector<RectTransform*>& children, Rect rect) = 0;
    // Adds the subclass's own settings to the signature.
    virtual void SignSettings(LayoutSignature& signature) const = 0;
    // Puts a child's top-left corner at (x, y) measured right and down from the group's top-left
    // corner, with the given size.
    static void PlaceChild(RectTransform& child, float x, float y, Vec2 size);
    // A child's preferred size on one axis (its layout element's), else its current size.
    static float PreferredSizeOf(RectTransform& child, int axis);

private:
    void Sign(LayoutSignature& signature) const;
    LayoutSignature _signature;
};

}  // namespace engine
