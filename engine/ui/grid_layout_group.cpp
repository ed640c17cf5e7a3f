/*
 * Turns a child count into columns and rows, then places equal cells by index. GridSize serves
 * both Arrange and the preferred sizes, so placement and reported size start from the same counts.
 * The base class calls Arrange with the participating children and the group's rectangle.
 * SignSettings feeds the base's change check, so a setting left out of it would not cause a new
 * layout when edited.
 */
#include "engine/ui/grid_layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace engine {

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
}  // namespace

void GridLayoutGroup::SignSettings(LayoutSignature& s) const {
    for (float v : {cellSize.x, cellSize.y, spacing.x, spacing.y}) s.Add(v);
    s.Add(static_cast<float>(startCorner));
    s.Add(static_cast<float>(startAxis));
    s.Add(static_cast<float>(constraint));
    s.Add(static_cast<float>(constraintCount));
}

void GridLayoutGroup::GridSize(int count, int& columns, int& rows) const {
    columns = rows = 0;
    if (count <= 0) return;
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, rows);
    } else {
        // Flexible counts come from the current rectangle, so the preferred sizes follow it as
        // well.
        RectTransform* rt = rectTransform();
        Rect r = rt ? rt->rect() : Rect{};
        auto fit = [](float space, float cell, float gap) {
            // n cells take n * cell + (n - 1) * gap, so one gap is added to the space before
            // dividing: 320 units with cells of 100 and gaps of 10 give 330 / 110 = 3. The 0.001
            // keeps rounding from losing a cell that just fits, and one cell is used even when
            // none fits.
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        if (startAxis == Axis::Horizontal) {
            columns = fit(r.width - padding.horizontal(), cellSize.x, spacing.x);
            rows = CeilDiv(count, columns);
        } else {
            rows = fit(r.height - padding.vertical(), cellSize.y, spacing.y);
            columns = CeilDiv(count, rows);
        }
    }
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Rect rect) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns, rows;
    GridSize(n, columns, rows);
    // Cells per line along the start axis; the used lines and cells across.
    const int perLine = startAxis == Axis::Horizontal ? columns : rows;
    // Alignment must use the cells really filled, not the counts from GridSize: 2 children in 5
    // fixed columns occupy 2. With a vertical start axis, 3 fixed columns and 4 children, GridSize
    // gives 2 rows, so 4 / 2 = 2 columns are used.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, n) : CeilDiv(n, perLine);
    const int usedRows = startAxis == Axis::Horizontal ? CeilDiv(n, perLine) : std::min(rows, n);

    const float width = static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x;
    const float height = static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
    const float startX = padding.left + (rect.width - padding.horizontal() - width) * HorizontalFraction(childAlignment);
    const float startY = padding.top + (rect.height - padding.vertical() - height) * VerticalFractionFromTop(childAlignment);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < n; ++i) {
        int column, row;
        if (startAxis == Axis::Horizontal) {
            column = i % perLine;
            row = i / perLine;
        } else {
            row = i % perLine;
            column = i / perLine;
        }
        // Mirroring inside the used cells leaves the block where the alignment put it: of 3 used
        // columns, index 0 moves to column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        PlaceChild(*children[static_cast<size_t>(i)], startX + (cellSize.x + spacing.x) * static_cast<float>(column),
                   startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize);
    }
}

// Counts the columns from GridSize without trimming, so 2 children in 5 fixed columns still ask
// for 5. An empty group asks for its padding alone.
float GridLayoutGroup::preferredWidth() {
    int columns, rows;
    GridSize(static_cast<int>(LayoutChildren().size()), columns, rows);
    if (columns == 0) return padding.horizontal();
    return padding.horizontal() + static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
}

float GridLayoutGroup::preferredHeight() {
    int columns, rows;
    GridSize(static_cast<int>(LayoutChildren().size()), columns, rows);
    if (rows == 0) return padding.vertical();
    return padding.vertical() + static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
}

}  // namespace engine
