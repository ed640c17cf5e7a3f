// Interface layout: anchors, pivots, sizes and the canvas fitted to the screen.
#include <gtest/gtest.h>

#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

using namespace engine;

namespace {

RectTransform& MakeRect(World& world, const char* name, Transform* parent) {
    GameObject& go = world.CreateObject(name, parent, std::make_unique<RectTransform>());
    auto& rt = static_cast<RectTransform&>(go.transform());
    rt.ApplyLayout();
    return rt;
}

TEST(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
    World world;
    RectTransform& parent = MakeRect(world, "parent", nullptr);
    parent.SetSizeDelta({1000, 2000});
    RectTransform& child = MakeRect(world, "child", &parent);

    // Stretched over the parent with 10-unit margins.
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({-20, -20});
    EXPECT_EQ(child.rect(), (Rect{-490, -990, 980, 1980}));
    EXPECT_EQ(child.localPosition(), (Vec3{0, 0, 0}));

    // Pinned to the top-right corner, pivot at its own top-right, 30 units in.
    child.SetAnchors({1, 1}, {1, 1});
    child.SetPivot({1, 1});
    child.SetSizeDelta({200, 100});
    child.SetAnchoredPosition({-30, -30});
    EXPECT_EQ(child.localPosition(), (Vec3{470, 970, 0}));
    EXPECT_EQ(child.rect(), (Rect{-200, -100, 200, 100}));
    EXPECT_EQ(child.offsetMin(), (Vec2{-230, -130}));
    EXPECT_EQ(child.offsetMax(), (Vec2{-30, -30}));

    // Moving the transform moves the anchored position; resizing the parent keeps the corner pin.
    child.SetLocalPosition({400, 900, 0});
    EXPECT_EQ(child.anchoredPosition(), (Vec2{-100, -100}));
    parent.SetSizeDelta({500, 500});
    EXPECT_EQ(child.localPosition(), (Vec3{150, 150, 0}));
}

TEST(CanvasTest, ScalesFromTheReferenceResolution) {
    CanvasScaler scaler;
    scaler.matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(scaler.ScaleFor(540, 960), 0.5f);
    scaler.matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(scaler.ScaleFor(1080, 960), 0.5f);
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(scaler.ScaleFor(2160, 960), 1.0f, 1e-6);  // log blend of 2 and 0.5

    // Expand: the whole reference rectangle fits, however narrow or wide the screen.
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    struct Case {
        float width, height, scale;
    } cases[] = {{540, 960, 0.5f}, {450, 1000, 450.0f / 1080}, {2400, 1000, 1000.0f / 1920}, {1080, 1920, 1}};
    for (const Case& c : cases) {
        const float scale = scaler.ScaleFor(c.width, c.height);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.width << "x" << c.height;
        EXPECT_GE(c.width / scale, 1080 - 1e-3f);
        EXPECT_GE(c.height / scale, 1920 - 1e-3f);
    }
}

TEST(CanvasTest, OverlayCanvasCoversTheScreenInPixels) {
    World world;
    world.GetSystem<Screen>().SetSize(540, 960);
    GameObject& go = world.CreateObject("Canvas", nullptr, std::make_unique<RectTransform>());
    go.AddComponent<CanvasScaler>().matchWidthOrHeight = 0;
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.FitToScreen();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    EXPECT_EQ(canvas.rectTransform()->rect().Size(), (Vec2{1080, 1920}));
    RectTransform& button = MakeRect(world, "button", &go.transform());
    button.SetAnchors({0, 0}, {0, 0});
    button.SetAnchoredPosition({100, 200});
    Vec3 p = button.position();  // world space of an overlay canvas is pixels
    EXPECT_NEAR(p.x, 50, 1e-3);
    EXPECT_NEAR(p.y, 100, 1e-3);
    world.GetSystem<Screen>().SetSize(1080, 1920);
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    EXPECT_NEAR(button.position().x, 100, 1e-3);
}

}  // namespace
