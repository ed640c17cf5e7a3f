// Layout groups: where children go (vertical run, grid cells) and that layouts follow changes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/layout_pass.hpp"
#include "engine/ui/linear_layout_group.hpp"
#include "ui_test_support.hpp"

using namespace engine;

namespace {

// A child's rectangle in canvas (screen) coordinates: x, y of its bottom-left corner, width, height.
Rect OnCanvas(const RectTransform& rt) {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectRect(const RectTransform& rt, Rect expected) {
    Rect r = OnCanvas(rt);
    EXPECT_NEAR(r.x, expected.x, 1e-3) << rt.gameObject().name();
    EXPECT_NEAR(r.y, expected.y, 1e-3) << rt.gameObject().name();
    EXPECT_NEAR(r.width, expected.width, 1e-3) << rt.gameObject().name();
    EXPECT_NEAR(r.height, expected.height, 1e-3) << rt.gameObject().name();
}

TEST(VerticalLayoutGroupTest, StacksChildrenFromTheTopWithPaddingSpacingAndAlignment) {
    ui_test::CanvasWorld ui;
    RectTransform& panel = ui.Box("panel", 100, 0, 300, 300);  // 200 wide, 300 tall
    auto& group = panel.gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 20, 30, 40};  // left, right, top, bottom
    group.spacing = 5;
    // Children with different pivots land by their corners all the same.
    RectTransform& a = ui.Box("a", 0, 0, 50, 20, &panel);
    RectTransform& b = ui.Box("b", 0, 0, 80, 40, &panel);
    b.SetPivot({0.5f, 0.5f});
    RectTransform& off = ui.Box("inactive", 0, 0, 10, 10, &panel);
    off.gameObject().SetActive(false);
    RectTransform& c = ui.Box("c", 0, 0, 60, 10, &panel);

    struct Case {
        TextAnchor alignment;
        float ax, bx, cx;  // left edges
        float top;         // top edge of the first child
    };
    // Inner area: x 110..280, y 40..270 (230 tall); the run is 20 + 5 + 40 + 5 + 10 = 80 tall.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 110, 110, 110, 270},
        {TextAnchor::MiddleCenter, 170, 155, 165, 270 - 75},
        {TextAnchor::LowerRight, 230, 200, 220, 40 + 80},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.alignment));
        group.childAlignment = k.alignment;
        RebuildLayout(ui.canvas->transform());
        ExpectRect(a, {k.ax, k.top - 20, 50, 20});
        ExpectRect(b, {k.bx, k.top - 65, 80, 40});
        ExpectRect(c, {k.cx, k.top - 80, 60, 10});
    }

    // Controlling the width stretches every child over the inner width.
    group.childAlignment = TextAnchor::UpperLeft;
    group.childControlWidth = true;
    RebuildLayout(ui.canvas->transform());
    ExpectRect(b, {110, 205, 170, 40});
    EXPECT_FLOAT_EQ(group.preferredHeight(), 30 + 80 + 40);
}

TEST(VerticalLayoutGroupTest, LaysOutAgainOnlyWhenSomethingChanged) {
    ui_test::CanvasWorld ui;
    RectTransform& panel = ui.Box("panel", 0, 0, 100, 300);
    auto& group = panel.gameObject().AddComponent<VerticalLayoutGroup>();
    RectTransform& a = ui.Box("a", 0, 0, 100, 50, &panel);
    ui.Step();  // the frame's layout pass
    ExpectRect(a, {0, 250, 100, 50});
    EXPECT_FALSE(group.UpdateLayout()) << "settled: nothing to do";

    RectTransform& b = ui.Box("b", 0, 0, 100, 30, &panel);
    b.SetAsFirstSibling();
    a.SetSizeDelta({100, 70});
    ui.Step();
    ExpectRect(b, {0, 270, 100, 30});
    ExpectRect(a, {0, 200, 100, 70});

    panel.SetSizeDelta({100, 200});  // shorter panel: the run stays at its top
    ui.Step();
    ExpectRect(b, {0, 170, 100, 30});
    b.gameObject().SetActive(false);
    ui.Step();
    ExpectRect(a, {0, 130, 100, 70});
    ui.world.Destroy(&a.gameObject());
    RectTransform& c = ui.Box("c", 0, 0, 100, 10, &panel);
    ui.Step();
    ui.Step();
    ExpectRect(c, {0, 190, 100, 10});
}

TEST(GridLayoutGroupTest, FillsCellsRowByRowWithAColumnConstraint) {
    ui_test::CanvasWorld ui;
    RectTransform& panel = ui.Box("grid", 0, 0, 400, 300);
    auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {50, 40};
    grid.spacing = {10, 5};
    grid.padding = {20, 0, 10, 0};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&ui.Box("cell" + std::to_string(i), 0, 0, 7, 7, &panel));
    RebuildLayout(panel);
    // Row 0: cells 0..2 at x 20, 80, 140 with tops at y 290; row 1: cells 3, 4 with tops at 245.
    const float xs[] = {20, 80, 140, 20, 80};
    const float tops[] = {290, 290, 290, 245, 245};
    for (int i = 0; i < 5; ++i) ExpectRect(*cells[static_cast<size_t>(i)], {xs[i], tops[i] - 40, 50, 40});
    EXPECT_FLOAT_EQ(grid.preferredWidth(), 20 + 3 * 50 + 2 * 10);
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 10 + 2 * 40 + 5);

    // Centred, the 170 x 85 grid sits in the middle of the inner area (x 20..400, y 0..290).
    grid.childAlignment = TextAnchor::MiddleCenter;
    RebuildLayout(panel);
    ExpectRect(*cells[0], {20 + (380 - 170) / 2.0f, 290 - (290 - 85) / 2.0f - 40, 50, 40});

    // From the lower-right corner: cell 0 takes the last column of the bottom row.
    grid.childAlignment = TextAnchor::UpperLeft;
    grid.startCorner = GridLayoutGroup::Corner::LowerRight;
    RebuildLayout(panel);
    ExpectRect(*cells[0], {140, 245 - 40, 50, 40});
    ExpectRect(*cells[4], {80, 290 - 40, 50, 40});
}

TEST(GridLayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    ui_test::CanvasWorld ui;
    RectTransform& panel = ui.Box("grid", 0, 0, 229, 300);
    auto& grid = panel.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {50, 50};
    grid.spacing = {10, 10};
    grid.padding.left = 0;
    for (int i = 0; i < 7; ++i) ui.Box("cell", 0, 0, 1, 1, &panel);
    int columns, rows;
    grid.GridSize(7, columns, rows);
    EXPECT_EQ(columns, 3) << "four columns need 4 * 50 + 3 * 10 = 230";
    EXPECT_EQ(rows, 3);
    panel.SetSizeDelta({230, 300});
    grid.GridSize(7, columns, rows);
    EXPECT_EQ(columns, 4);
    EXPECT_EQ(rows, 2);
}

TEST(ContentSizeFitterTest, ContentGrowsWithItsGridSoAScrollViewCanScrollIt) {
    ui_test::CanvasWorld ui;
    RectTransform& viewport = ui.Box("viewport", 0, 0, 200, 100);
    RectTransform& content = ui.Box("content", 0, 0, 200, 0, &viewport);
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
    auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 60};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 5; ++i) ui.Box("item", 0, 0, 1, 1, &content);
    ui.Step();
    EXPECT_FLOAT_EQ(content.size().y, 180);  // three rows
    EXPECT_FLOAT_EQ(content.size().x, 200);  // the width stays the viewport's
    ExpectRect(content, {0, -80, 200, 180});  // hangs from the viewport's top
    ui.Box("item", 0, 0, 1, 1, &content);
    ui.Box("item", 0, 0, 1, 1, &content);
    ui.Step();
    EXPECT_FLOAT_EQ(content.size().y, 240);
}

}  // namespace
