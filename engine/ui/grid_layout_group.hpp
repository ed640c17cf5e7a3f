// Children in a grid of equal cells (every child is sized to cellSize), `spacing` apart, filled
// from startCorner along startAxis, the whole grid gathered at childAlignment. The number of
// columns (or rows) comes from the constraint, or, when flexible, from how many cells fit.
#pragma once

#include "engine/ui/layout_group.hpp"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    std::string_view TypeName() const override { return "GridLayoutGroup"; }

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns or rows for the fixed constraints; below 1 counts as 1

    // Columns and rows the grid uses for `count` children inside the current rectangle.
    void GridSize(int count, int& columns, int& rows) const;

    float preferredWidth() override;
    float preferredHeight() override;

protected:
    void Arrange(const std::vector<RectTransform*>& children, Rect rect) override;
    void SignSettings(LayoutSignature& signature) const override;
};

}  // namespace engine
