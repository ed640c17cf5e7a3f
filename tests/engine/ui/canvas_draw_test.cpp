// What canvases draw: hierarchy order, canvas order, canvas-group alpha, masks, and where overlay
// and world-space canvases go relative to the world's sprites.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "ui_render_support.hpp"

using namespace engine;
using ui_test::PixelNear;

namespace {

// Probe colours. BLACK doubles as "nothing was drawn here", so a wrong clip or fill shows up as a
// colour in its place, or the other way round.
constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 WHITE{255, 255, 255, 255};

// The rectangle is x, y, width, height, while BoxWith takes two corners, so {80, 0, 40, 100}
// becomes 80, 0, 120, 100. Positions count from the parent's bottom-left corner, or from the
// canvas's when there is no parent.
Image& Panel(ui_test::CanvasWorld& ui, const char* name, Rect r, Color color, Transform* parent = nullptr) {
    Image& image = ui.BoxWith<Image>(name, r.x, r.y, r.x + r.width, r.y + r.height, parent);
    image.SetColor(color);
    return image;
}

TEST(CanvasDrawTest, ChildrenDrawOverParentsAndLaterSiblingsOverEarlierOnes) {
    ui_test::RenderedCanvas ui;
    Image& parent = Panel(ui, "parent", {0, 0, 100, 100}, {1, 0, 0});
    // The child runs from x 50 to 150, past its parent's edge at 100 and under the later sibling
    // at 80 to 120. That overlap is what lets the probes at x 60 and x 90 tell the two ordering
    // rules apart.
    Panel(ui, "child", {50, 0, 100, 50}, {0, 1, 0}, &parent.transform());  // right half, bottom half of the parent
    Panel(ui, "later sibling", {80, 0, 40, 100}, {0, 0, 1});
    auto frame = ui.Frame();
    ASSERT_TRUE(frame);
    // Pixel y counts from the bottom, so (20, 80) is in the parent's upper half, which the child
    // does not reach.
    EXPECT_TRUE(PixelNear(*frame, 20, 80, RED));
    EXPECT_TRUE(PixelNear(*frame, 60, 20, GREEN));
    EXPECT_TRUE(PixelNear(*frame, 90, 20, BLUE)) << "over the parent's child";
    EXPECT_TRUE(PixelNear(*frame, 110, 80, BLUE));
    EXPECT_TRUE(PixelNear(*frame, 150, 80, BLACK));

    // The child moves along with its parent. At (90, 80) only the parent and the sibling overlap,
    // so red wins there; at (90, 20) all three do, and the child is drawn last.
    parent.transform().SetAsLastSibling();
    frame = ui.Frame();
    EXPECT_TRUE(PixelNear(*frame, 90, 80, RED));
    EXPECT_TRUE(PixelNear(*frame, 90, 20, GREEN));
}

TEST(CanvasDrawTest, TexturedImagesShowTheirPictureTheRightWayUpWhateverTheWinding) {
    // A picture in quarters: red top-left, green top-right, blue bottom-left, yellow bottom-right.
    const Color32 YELLOW{255, 255, 0, 255};
    auto texture = std::make_shared<Texture>(64, 64);
    // Texture row 0 is the bottom row, so y >= 32 paints the upper half.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) texture->SetPixel32(x, y, y >= 32 ? (x < 32 ? RED : GREEN) : (x < 32 ? BLUE : YELLOW));
    ui_test::RenderedCanvas ui;
    Image& image = ui.BoxWith<Image>("picture", 0, 0, 100, 100);
    image.SetSprite(Sprite::FromTexture(texture));
    // Each `set` changes the same image and keeps what earlier cases left behind, so the cases
    // only hold in this order.
    struct Case {
        const char* what;
        std::function<void()> set;
        Color32 topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"simple", [] {}, RED, GREEN, BLUE, YELLOW},
        {"mirrored by a negative scale",
         [&] {
             // The box starts with its pivot in the bottom-left corner, and a scale of -1 about
             // that corner would throw the picture to x -100..0, off the canvas. A centred pivot
             // at (50, 50) keeps it on 0..100 while it mirrors.
             image.rectTransform()->SetPivot({0.5f, 0.5f});
             image.rectTransform()->SetAnchoredPosition({50, 50});
             image.transform().SetLocalScale({-1, 1, 1});
         },
         GREEN, RED, YELLOW, BLUE},
        {"three quarters counter-clockwise from twelve",
         [&] {
             // Takes the mirroring back before the fill cases, whose expected colours assume an
             // unmirrored picture.
             image.transform().SetLocalScale({1, 1, 1});
             image.type = Image::Type::Filled;
             image.fillMethod = Image::FillMethod::Radial360;
             image.fillOrigin = static_cast<int>(Image::Origin360::Top);
             // Going counter-clockwise from twelve, three quarters cover top-left, bottom-left and
             // bottom-right, which leaves the top-right quarter empty. The next case changes only
             // the direction, and the gap moves to the top-left.
             image.fillClockwise = false;
             image.fillAmount = 0.75f;
         },
         RED, BLACK, BLUE, YELLOW},
        {"three quarters clockwise from twelve",
         [&] { image.fillClockwise = true; },
         BLACK, GREEN, BLUE, YELLOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        auto frame = ui.Frame();
        ASSERT_TRUE(frame);
        // The probes sit in the middle of each quarter, away from the seams, where neighbouring
        // colours could blend.
        EXPECT_TRUE(PixelNear(*frame, 25, 75, c.topLeft));
        EXPECT_TRUE(PixelNear(*frame, 75, 75, c.topRight));
        EXPECT_TRUE(PixelNear(*frame, 25, 25, c.bottomLeft));
        EXPECT_TRUE(PixelNear(*frame, 75, 25, c.bottomRight));
    }

    // The same with a 2 x 2 texture sampled by nearest texel, which the software renderer gets
    // wrong for some triangle orders.
    auto tiny = std::make_shared<Texture>(2, 2);
    // With point filtering each of the four texels fills a flat 50 x 50 block, so each probe reads
    // one pure texel.
    tiny->filterMode = FilterMode::Point;
    tiny->SetPixel32(0, 1, RED);
    tiny->SetPixel32(1, 1, GREEN);
    tiny->SetPixel32(0, 0, BLUE);
    tiny->SetPixel32(1, 0, YELLOW);
    // The first picture covers the same square and has the same colours, so it must be off for the
    // probes to say anything about the tiny texture.
    image.SetEnabled(false);
    RawImage& raw = ui.BoxWith<RawImage>("tiny", 0, 0, 100, 100);
    raw.SetTexture(tiny);
    auto frame = ui.Frame();
    EXPECT_TRUE(PixelNear(*frame, 25, 75, RED));
    EXPECT_TRUE(PixelNear(*frame, 75, 75, GREEN));
    EXPECT_TRUE(PixelNear(*frame, 25, 25, BLUE));
    EXPECT_TRUE(PixelNear(*frame, 75, 25, YELLOW));
}

TEST(CanvasDrawTest, TurnedAndMirroredImagesTurnTheirPictureAndKeepTheirShape) {
    // An 80 x 40 image around (100, 75) showing a picture in quarters: red top-left, green
    // top-right, blue bottom-left, yellow bottom-right. Quarter turns stand it 40 x 80.
    const Color32 YELLOW{255, 255, 0, 255};
    // 32 x 16 has the same 2:1 shape as the 80 x 40 image, so the quarters of the texture land on
    // the quarters of the image.
    auto texture = std::make_shared<Texture>(32, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) texture->SetPixel32(x, y, y >= 8 ? (x < 16 ? RED : GREEN) : (x < 16 ? BLUE : YELLOW));
    ui_test::RenderedCanvas ui;
    Image& image = ui.BoxWith<Image>("picture", 0, 0, 80, 40);
    image.SetSprite(Sprite::FromTexture(texture, {.filterMode = FilterMode::Point}));
    // Turning and mirroring happen about the pivot. With it in the middle, the image stays centred
    // on (100, 75) in all the cases.
    image.rectTransform()->SetPivot({0.5f, 0.5f});
    image.rectTransform()->SetAnchoredPosition({100, 75});
    struct Case {
        const char* what;
        float degrees, scaleX;
        // True for the odd quarter turns, where width and height swap places on screen.
        bool standing;
        Color32 topLeft, topRight, bottomLeft, bottomRight;
    };
    // Colours are listed as seen on screen after the turn. For 90 degrees anticlockwise the green
    // top-right corner moves to the top-left and the red top-left to the bottom-left, giving
    // green, yellow, red, blue. 270 and -90 are the same pose and so expect the same colours.
    const Case cases[] = {
        {"upright", 0, 1, false, RED, GREEN, BLUE, YELLOW},
        {"a quarter turn anticlockwise", 90, 1, true, GREEN, YELLOW, RED, BLUE},
        {"a half turn", 180, 1, false, YELLOW, BLUE, GREEN, RED},
        {"three quarters anticlockwise", 270, 1, true, BLUE, RED, YELLOW, GREEN},
        {"a quarter turn clockwise", -90, 1, true, BLUE, RED, YELLOW, GREEN},
        {"mirrored", 0, -1, false, GREEN, RED, YELLOW, BLUE},
        {"mirrored, then a quarter turn", 90, -1, true, RED, BLUE, GREEN, YELLOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The local scale acts before the rotation whichever is set first, so the last case
        // mirrors the picture and then turns it.
        image.transform().SetLocalScale({c.scaleX, 1, 1});
        image.transform().SetLocalEulerAngles({0, 0, c.degrees});
        auto frame = ui.Frame();
        ASSERT_TRUE(frame);
        // The offsets are a quarter of the drawn width and height, which is the middle of each
        // colour block: 80 / 4 = 20 and 40 / 4 = 10, swapped when the image stands.
        const int dx = c.standing ? 10 : 20, dy = c.standing ? 20 : 10;
        EXPECT_TRUE(PixelNear(*frame, 100 - dx, 75 + dy, c.topLeft));
        EXPECT_TRUE(PixelNear(*frame, 100 + dx, 75 + dy, c.topRight));
        EXPECT_TRUE(PixelNear(*frame, 100 - dx, 75 - dy, c.bottomLeft));
        EXPECT_TRUE(PixelNear(*frame, 100 + dx, 75 - dy, c.bottomRight));
        // The other shape's far ends stay empty.
        if (c.standing) {
            // Standing, the image spans x 80..120. Lying it would span 60..140, so these two
            // points would be coloured if the picture had turned but the shape had not.
            EXPECT_TRUE(PixelNear(*frame, 65, 75, BLACK));
            EXPECT_TRUE(PixelNear(*frame, 135, 75, BLACK));
        } else {
            // Lying, the image spans y 55..95, while a standing one would span 35..115 and cover
            // both points.
            EXPECT_TRUE(PixelNear(*frame, 100, 40, BLACK));
            EXPECT_TRUE(PixelNear(*frame, 100, 110, BLACK));
        }
    }
}

TEST(CanvasDrawTest, CanvasesDrawBySortingOrderWhateverTheOrderTheyCameIn) {
    ui_test::RenderedCanvas ui;
    Panel(ui, "below", {0, 0, 100, 100}, {1, 0, 0});
    // Created without a parent, so this is a second root canvas rather than one nested in the
    // first.
    GameObject& second = CreateUIObject(ui.world, "Popup canvas");
    Canvas& popup = second.AddComponent<Canvas>();
    Panel(ui, "popup", {0, 0, 100, 100}, {0, 1, 0}, &second.transform());
    auto frame = ui.Frame();
    EXPECT_TRUE(PixelNear(*frame, 50, 50, GREEN)) << "equal orders: the later canvas is on top";
    // The first canvas was only below because of the tie. At 5 against the popup's default order
    // it comes out on top, although it was created earlier.
    ui.canvas->SetSortingOrder(5);
    frame = ui.Frame();
    EXPECT_TRUE(PixelNear(*frame, 50, 50, RED));
    popup.SetSortingOrder(6);
    frame = ui.Frame();
    EXPECT_TRUE(PixelNear(*frame, 50, 50, GREEN));
}

TEST(CanvasDrawTest, CanvasGroupAlphaMultipliesEveryGraphicBelow) {
    ui_test::RenderedCanvas ui;
    RectTransform& outer = ui.Box("outer", 0, 0, 200, 150);
    auto& outerGroup = outer.gameObject().AddComponent<CanvasGroup>();
    Panel(ui, "plain", {0, 0, 50, 50}, {1, 1, 1}, &outer);
    // The inner box starts at x 50, so "nested" lands on canvas x 50..100 and "half transparent"
    // on 100..200. Together with "plain" at 0..50, the three panels never overlap and each can be
    // probed alone.
    RectTransform& inner = ui.Box("inner", 50, 0, 200, 150, &outer);
    auto& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    Panel(ui, "nested", {0, 0, 50, 50}, {1, 1, 1}, &inner);
    Panel(ui, "half transparent", {50, 0, 100, 50}, {1, 1, 1, 0.5f}, &inner);

    struct Case {
        const char* what;
        float outer, inner;
        bool ignoreParents;
        int plain, nested, halfTransparent;  // grey levels over the black background
    };
    // A grey level is 255 times the product of the graphic's own alpha and the group alphas above
    // it. With both groups at 0.5 the half transparent panel gets 0.5 * 0.5 * 0.5 = 0.125, about
    // 32. When the inner group ignores its parents the outer factor drops out: 0.25, about 64.
    const Case cases[] = {
        {"opaque groups change nothing", 1, 1, false, 255, 255, 128},
        {"the outer group dims everything", 0.5f, 1, false, 128, 128, 64},
        {"nested groups multiply", 0.5f, 0.5f, false, 128, 64, 32},
        {"a group that ignores its parents starts afresh", 0.5f, 0.5f, true, 128, 128, 64},
        {"alpha 0 hides", 0, 1, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three settings are written in each round, so no case depends on the one before it.
        outerGroup.alpha = c.outer;
        innerGroup.SetAlpha(c.inner);  // the same through the tweenable interface
        innerGroup.ignoreParentGroups = c.ignoreParents;
        auto frame = ui.Frame();
        ASSERT_TRUE(frame);
        auto grey = [](int v) { return Color32{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                                               static_cast<std::uint8_t>(v), 255}; };
        EXPECT_TRUE(PixelNear(*frame, 25, 25, grey(c.plain)));
        EXPECT_TRUE(PixelNear(*frame, 75, 25, grey(c.nested)));
        EXPECT_TRUE(PixelNear(*frame, 125, 25, grey(c.halfTransparent)));
    }
    // A disabled group has no effect.
    outerGroup.alpha = 0;
    // Alpha is 0 at this point, so "plain" would vanish if the disabled group still counted; full
    // white shows that its factor is left out.
    outerGroup.SetEnabled(false);
    innerGroup.alpha = 1;
    innerGroup.ignoreParentGroups = false;
    EXPECT_TRUE(PixelNear(*ui.Frame(), 25, 25, WHITE));
}

TEST(CanvasDrawTest, RectMaskClipsItselfAndEverythingBelow) {
    ui_test::RenderedCanvas ui;
    // On the canvas the viewport covers x 20..120 and y 20..80, and the probes below sit one or
    // two pixels either side of those edges.
    Image& viewport = Panel(ui, "viewport", {20, 20, 100, 60}, {0, 0, 1});
    viewport.gameObject().AddComponent<RectMask>();
    // Content starts 50 units left of and below the viewport, so the red item covers -30..170 on
    // the canvas in both directions. Unclipped it would paint all the points expected to be black.
    RectTransform& content = ui.Box("content", -50, -50, 150, 150, &viewport.transform());
    Panel(ui, "item", {0, 0, 200, 200}, {1, 0, 0}, &content);
    // It begins 100 units into the viewport, exactly at the right edge, x 120. The probe at x 122
    // would be green if it leaked out.
    Panel(ui, "outside", {100, 0, 200, 200}, {0, 1, 0}, &viewport.transform());  // wholly outside
    Panel(ui, "after the mask", {150, 100, 50, 50}, {1, 1, 1});                    // not below it
    auto frame = ui.Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(PixelNear(*frame, 21, 21, RED));
    EXPECT_TRUE(PixelNear(*frame, 118, 78, RED));
    EXPECT_TRUE(PixelNear(*frame, 18, 50, BLACK));
    EXPECT_TRUE(PixelNear(*frame, 122, 50, BLACK));
    EXPECT_TRUE(PixelNear(*frame, 60, 82, BLACK));
    EXPECT_TRUE(PixelNear(*frame, 175, 125, WHITE)) << "the clip ends with the masked subtree";

    // The next frame's world draws are not clipped by the last frame's mask.
    GameObject& cam = ui.world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = {0, 0, 0, 1};
    GameObject& sprite = ui.world.CreateObject("sprite");
    auto texture = std::make_shared<Texture>(4, 4);
    texture->Fill({0, 1, 0, 1});
    auto& renderer = sprite.AddComponent<SpriteRenderer>();
    renderer.SetSprite(Sprite::FromTexture(texture));
    renderer.drawMode = SpriteDrawMode::Sized;
    renderer.SetSize({100, 100});  // covers the whole view
    frame = ui.Frame();
    // (5, 5) lies outside the viewport, so a clip left over from the interface would leave it
    // black instead of green. The masked item still covers the sprite at (50, 50).
    EXPECT_TRUE(PixelNear(*frame, 5, 5, GREEN));
    EXPECT_TRUE(PixelNear(*frame, 50, 50, RED));
}

// A solid square sprite of one colour, `size` world units wide.
GameObject& WorldSquare(World& world, const char* name, Color color, int order, float size) {
    GameObject& go = world.CreateObject(name);
    auto texture = std::make_shared<Texture>(4, 4);
    texture->Fill(color);
    auto& r = go.AddComponent<SpriteRenderer>();
    r.SetSprite(Sprite::FromTexture(texture));
    // The size comes from SetSize in this mode, which makes the 4 x 4 texture no more than a
    // carrier for the colour.
    r.drawMode = SpriteDrawMode::Sized;
    r.SetSize({size, size});
    r.SetSortingOrder(order);
    return go;
}

TEST(CanvasDrawTest, OverlaysDrawAfterTheWorldAndWorldCanvasesSortWithSprites) {
    ui_test::RenderedCanvas ui(200, 200);
    GameObject& cam = ui.world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    Camera& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 1;  // 100 pixels per world unit on a 200-pixel screen

    // An orthographic size of 1 is half the view's height, so the view is 2 units tall and, being
    // square, 2 units wide. A square of size 2 fills it exactly.
    WorldSquare(ui.world, "far back", {1, 0, 0}, 100, 2);     // red over the whole view, order 100
    Panel(ui, "overlay", {0, 0, 40, 40}, {1, 1, 1});          // the overlay is above any world order

    // A world canvas 1 x 1 units at the centre, 100 canvas units to a world unit, sorted at 150.
    GameObject& wc = CreateUIObject(ui.world, "world canvas");
    Canvas& worldCanvas = wc.AddComponent<Canvas>();
    worldCanvas.renderMode = CanvasRenderMode::WorldSpace;
    worldCanvas.SetSortingOrder(150);
    auto& wrt = *worldCanvas.rectTransform();
    wrt.SetSizeDelta({100, 100});
    // 100 canvas units * 0.01 = 1 world unit = 100 pixels, so the canvas covers pixels 50..150 in
    // both directions.
    wrt.SetLocalScale({0.01f, 0.01f, 1});
    wrt.SetLocalPosition({0, 0, 0});  // it was fitted to the screen while it was still an overlay
    // The object is given a RectTransform at creation, since the anchors and size delta below need
    // one.
    Image& board = ui.world.CreateObject("board", &wrt, std::make_unique<RectTransform>()).AddComponent<Image>();
    // Anchors at opposite corners with a zero size delta make the board exactly as large as the
    // canvas.
    board.rectTransform()->SetAnchors({0, 0}, {1, 1});
    board.rectTransform()->SetSizeDelta({0, 0});
    board.SetColor({0, 0, 1});
    // Half a unit is 50 pixels, so this square covers 75..125. Pixel (60, 100) is on the board but
    // beside the square, and (100, 100) is on both.
    WorldSquare(ui.world, "front", {0, 1, 0}, 200, 0.5f);     // a small green square over the board

    auto frame = ui.Frame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(PixelNear(*frame, 20, 20, WHITE));
    EXPECT_TRUE(PixelNear(*frame, 170, 170, RED));
    EXPECT_TRUE(PixelNear(*frame, 60, 100, BLUE)) << "the world canvas is over order 100";
    EXPECT_TRUE(PixelNear(*frame, 100, 100, GREEN)) << "and under order 200";

    // 300 passes the front square's 200, so the board now hides it.
    worldCanvas.SetSortingOrder(300);
    frame = ui.Frame();
    EXPECT_TRUE(PixelNear(*frame, 100, 100, BLUE));
    wc.SetLayer(3);  // on a layer the camera does not draw
    // Clears bit 3 and leaves the other layers on. The canvas still has order 300, so green at the
    // centre can only mean that it was not drawn at all.
    camera.cullingMask = ~(1u << 3);
    frame = ui.Frame();
    EXPECT_TRUE(PixelNear(*frame, 100, 100, GREEN));
    EXPECT_TRUE(PixelNear(*frame, 20, 20, WHITE));
}

}  // namespace
