// Aspect ratio fitter: each mode against a wide and a tall parent, and following the parent.
#include <gtest/gtest.h>

#include "engine/ui/aspect_ratio_fitter.hpp"
#include "engine/ui/layout_pass.hpp"
#include "ui_test_support.hpp"

using namespace engine;
using Mode = AspectRatioFitter::AspectMode;

namespace {

TEST(AspectRatioFitterTest, EachModeSizesTheRectangle) {
    struct Case {
        const char* what;
        Mode mode;
        Vec2 parent;
        Vec2 own;       // size before fitting
        Vec2 expected;  // size after
    };
    // aspectRatio 2: twice as wide as tall.
    const Case cases[] = {
        {"width controls height", Mode::WidthControlsHeight, {300, 300}, {120, 10}, {120, 60}},
        {"height controls width", Mode::HeightControlsWidth, {300, 300}, {10, 70}, {140, 70}},
        {"fit in a wide parent", Mode::FitInParent, {400, 100}, {10, 10}, {200, 100}},
        {"fit in a tall parent", Mode::FitInParent, {100, 400}, {10, 10}, {100, 50}},
        {"envelope a wide parent", Mode::EnvelopeParent, {400, 100}, {10, 10}, {400, 200}},
        {"envelope a tall parent", Mode::EnvelopeParent, {100, 400}, {10, 10}, {800, 400}},
        {"none leaves it alone", Mode::None, {100, 400}, {10, 30}, {10, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui_test::CanvasWorld ui;
        RectTransform& parent = ui.Box("parent", 0, 0, c.parent.x, c.parent.y);
        // Placed off centre, so the centring check below can pass only if the fitter also moves
        // the child.
        RectTransform& child = ui.Box("child", 5, 5, 5 + c.own.x, 5 + c.own.y, &parent);
        child.SetPivot({0.5f, 0.5f});
        auto& fitter = child.gameObject().AddComponent<AspectRatioFitter>();
        fitter.aspectMode = c.mode;
        fitter.aspectRatio = 2;
        // Runs the layout directly, without stepping a frame.
        RebuildLayout(parent);
        EXPECT_NEAR(child.size().x, c.expected.x, 1e-3);
        EXPECT_NEAR(child.size().y, c.expected.y, 1e-3);
        if (c.mode == Mode::FitInParent || c.mode == Mode::EnvelopeParent) {
            // Placed on the parent by the pivot: centred.
            Vec3 corners[4];
            child.GetWorldCorners(corners);
            // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the
            // rectangle.
            EXPECT_NEAR((corners[0].x + corners[2].x) / 2, c.parent.x / 2, 1e-3);
            EXPECT_NEAR((corners[0].y + corners[2].y) / 2, c.parent.y / 2, 1e-3);
        }
    }
}

TEST(AspectRatioFitterTest, FollowsItsParentAndItsRatioFrameByFrame) {
    ui_test::CanvasWorld ui;
    RectTransform& parent = ui.Box("parent", 0, 0, 200, 100);
    RectTransform& child = ui.Box("child", 0, 0, 1, 1, &parent);
    auto& fitter = child.gameObject().AddComponent<AspectRatioFitter>();
    fitter.aspectMode = Mode::FitInParent;
    fitter.aspectRatio = 1;
    ui.Step();
    EXPECT_EQ(child.size(), (Vec2{100, 100}));
    // Only the parent changes, and the child must follow on the next step without being touched.
    // The width of 60 is now the limit, so ratio 1 gives 60 x 60.
    parent.SetSizeDelta({60, 300});
    ui.Step();
    EXPECT_EQ(child.size(), (Vec2{60, 60}));
    // A plain field write with no call to ask for a new layout; the next step has to notice it.
    // Width 60 at ratio 0.5 needs a height of 120, which fits within 300.
    fitter.aspectRatio = 0.5f;
    ui.Step();
    EXPECT_EQ(child.size(), (Vec2{60, 120}));
    // A negative ratio would give a negative size, so the result is the same as for ratio 1.
    fitter.aspectRatio = -3;  // not a ratio: counts as square
    ui.Step();
    EXPECT_EQ(child.size(), (Vec2{60, 60}));
}

}  // namespace
