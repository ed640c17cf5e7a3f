// Children in one column (VerticalLayoutGroup, top to bottom) or one row (HorizontalLayoutGroup,
// left to right), `spacing` apart, the whole run gathered at childAlignment.
//  - childControlWidth / childControlHeight: the group sets that size of every child. Across the
//    run the child takes the inner size (padding excluded); along the run it takes its preferred
//    size (a label's text, a nested group's content), or keeps its own when it reports none.
//  - Sizes not controlled are the children's own.
#pragma once

#include "engine/ui/layout_group.hpp"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;

    float preferredWidth() override;
    float preferredHeight() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}
    void Arrange(const std::vector<RectTransform*>& children, Rect rect) override;
    void SignSettings(LayoutSignature& signature) const override;

private:
    Vec2 ChildSize(RectTransform& child, Rect rect) const;
    float Preferred(int axis);
    bool _vertical;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    std::string_view TypeName() const override { return "VerticalLayoutGroup"; }
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    std::string_view TypeName() const override { return "HorizontalLayoutGroup"; }
};

}  // namespace engine
