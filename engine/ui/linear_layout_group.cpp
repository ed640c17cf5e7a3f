/*
 * Places children one after another, with the same code for columns and rows, told apart by
 * _vertical. Arrange sizes all the children through ChildSize before placing any, because aligning
 * the first needs the length of the whole run. Preferred reports the size the content asks for,
 * which lets a parent group size a nested one.
 */
#include "engine/ui/linear_layout_group.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"

namespace engine {

void LinearLayoutGroup::SignSettings(LayoutSignature& s) const {
    s.Add(spacing);
    s.Add(childControlWidth ? 1.0f : 0.0f);
    s.Add(childControlHeight ? 1.0f : 0.0f);
}

Vec2 LinearLayoutGroup::ChildSize(RectTransform& child, Rect rect) const {
    Vec2 size = child.size();
    const int along = _vertical ? 1 : 0;
    const bool control[2] = {childControlWidth, childControlHeight};
    for (int axis = 0; axis < 2; ++axis) {
        if (!control[axis]) continue;
        float v;
        if (axis == along) v = PreferredSizeOf(child, axis);
        else v = axis == 0 ? rect.width - padding.horizontal() : rect.height - padding.vertical();
        (axis == 0 ? size.x : size.y) = std::max(0.0f, v);
    }
    return size;
}

void LinearLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Rect rect) {
    if (children.empty()) return;
    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    float run = 0;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, rect));
        run += _vertical ? sizes.back().y : sizes.back().x;
    }
    // There is one gap fewer than children: sizes 50 and 30 with spacing 10 make 90. The early
    // return matters here, since size() - 1 on an empty vector would wrap to a huge number.
    run += spacing * static_cast<float>(children.size() - 1);

    const float innerW = rect.width - padding.horizontal(), innerH = rect.height - padding.vertical();
    const float fx = HorizontalFraction(childAlignment), fy = VerticalFractionFromTop(childAlignment);
    // The run is aligned as a whole: 90 long in an inner height of 190 with fraction 0.5, it
    // starts 50 below the top padding.
    float cursor = _vertical ? padding.top + (innerH - run) * fy : padding.left + (innerW - run) * fx;
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 s = sizes[i];
        float x, y;
        if (_vertical) {
            // Across the run each child is aligned by its own size, so narrow and wide ones can
            // share a centre line.
            x = padding.left + (innerW - s.x) * fx;
            y = cursor;
            cursor += s.y + spacing;
        } else {
            x = cursor;
            y = padding.top + (innerH - s.y) * fy;
            cursor += s.x + spacing;
        }
        PlaceChild(*children[i], x, y, s);
    }
}

float LinearLayoutGroup::Preferred(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return -1;
    const int along = _vertical ? 1 : 0;
    auto children = LayoutChildren();
    float total = 0, widest = 0;
    for (RectTransform* child : children) {
        float v = PreferredSizeOf(*child, axis);
        total += v;
        widest = std::max(widest, v);
    }
    // Along the run sizes and gaps add up, across it the largest child decides: widths 50 and 30
    // with spacing 10 ask for 90 in a row but 50 in a column, plus padding.
    if (axis == along) {
        if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
        return total + (axis == 0 ? padding.horizontal() : padding.vertical());
    }
    return widest + (axis == 0 ? padding.horizontal() : padding.vertical());
}

float LinearLayoutGroup::preferredWidth() { return Preferred(0); }
float LinearLayoutGroup::preferredHeight() { return Preferred(1); }

}  // namespace engine
