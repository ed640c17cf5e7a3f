// Image geometry: filled shapes, preserved aspect, native size, nine-slice, and raster sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/raw_image.hpp"
#include "ui_test_support.hpp"

using namespace engine;
using Fill = Image::FillMethod;

namespace {

// Only the size and border of the sprite matter to the geometry, so the texture is left unpainted.
// With the default border the sprite has no slices.
std::shared_ptr<Sprite> BitmapSprite(int w, int h, Vec4 border = {}) {
    SpriteSettings settings;
    settings.border = border;
    return Sprite::FromTexture(std::make_shared<Texture>(w, h), settings);
}

// A vector picture that remembers the raster widths asked for.
struct RecordingVector : VectorImage {
    RecordingVector(float w, float h) : w(w), h(h) {}
    float width() const override { return w; }
    float height() const override { return h; }
    std::shared_ptr<Texture> Rasterize(int width, std::string&) const override {
        widths.push_back(width);
        // The height follows the picture's proportions: 100 x 50 at width 200 gives 200 * 50 / 100
        // = 100. At least one row is kept, so a very flat picture does not round to height 0.
        return std::make_shared<Texture>(width, std::max(1, static_cast<int>(std::lround(width * h / w))));
    }
    float w, h;
    // Mutable because Rasterize is const and still has to record the request.
    mutable std::vector<int> widths;
};

// These tests build the mesh directly and look at its vertices, without drawing a frame. They
// change the shared image and call `Mesh` again, so settings carry over from step to step within a
// test.
class ImageMeshTest : public ::testing::Test {
protected:
    UIMesh Mesh() {
        UIMesh mesh;
        image.PopulateMesh(mesh, UIMeshContext{});
        return mesh;
    }
    // Must stay above `image`, which is created inside this world while the members are
    // initialised in order of declaration.
    ui_test::CanvasWorld ui;
    // A 200 x 100 image at the canvas origin, pivot at its bottom-left corner.
    Image& image = ui.BoxWith<Image>("image", 0, 0, 200, 100);
};

TEST_F(ImageMeshTest, FilledShapesCoverTheRightPart) {
    struct Case {
        const char* what;
        Fill method;
        int origin;
        bool clockwise;
        float amount;
        float area;                  // share of the rectangle
        std::vector<Vec2> inside;    // points in 0..1 of the rectangle
        std::vector<Vec2> outside;
    };
    // `fillOrigin` is a plain int whose meaning depends on the fill method, hence the casts from a
    // different enum for each method.
    const int left = static_cast<int>(Image::OriginHorizontal::Left);
    const int right = static_cast<int>(Image::OriginHorizontal::Right);
    const int bottom = static_cast<int>(Image::Origin360::Bottom);
    const int top = static_cast<int>(Image::Origin360::Top);
    const int from3 = static_cast<int>(Image::Origin360::Right);
    // Angles are measured as if the rectangle were square. An eighth counter-clockwise from three
    // o'clock ends on the line to the top-right corner, a triangle of 100 * 50 / 2 = 2500 out of
    // 20000. From the centre, (0.9, 0.6) is below that line and (0.6, 0.9) above it.
    const Case cases[] = {
        {"horizontal half from the left", Fill::Horizontal, left, true, 0.5f, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        {"horizontal half from the right", Fill::Horizontal, right, true, 0.5f, 0.5f, {{0.75f, 0.5f}}, {{0.25f, 0.5f}}},
        {"vertical quarter from the bottom", Fill::Vertical, static_cast<int>(Image::OriginVertical::Bottom), true,
         0.25f, 0.25f, {{0.5f, 0.1f}}, {{0.5f, 0.4f}}},
        {"radial half from six o'clock, clockwise: the left half", Fill::Radial360, bottom, true, 0.5f, 0.5f,
         {{0.25f, 0.5f}, {0.05f, 0.95f}, {0.45f, 0.05f}}, {{0.75f, 0.5f}, {0.55f, 0.95f}}},
        {"radial half from six o'clock, counter-clockwise: the right half", Fill::Radial360, bottom, false, 0.5f, 0.5f,
         {{0.75f, 0.5f}}, {{0.25f, 0.5f}}},
        {"radial quarter from twelve, clockwise: the top-right quarter", Fill::Radial360, top, true, 0.25f, 0.25f,
         {{0.75f, 0.75f}}, {{0.25f, 0.75f}, {0.75f, 0.25f}}},
        {"radial eighth from three, counter-clockwise", Fill::Radial360, from3, false, 0.125f, 0.125f,
         {{0.9f, 0.6f}}, {{0.6f, 0.9f}, {0.9f, 0.4f}}},
        {"radial three quarters: an L around the centre", Fill::Radial360, bottom, true, 0.75f, 0.75f,
         {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}, {{0.75f, 0.25f}}},
        {"radial 90 about the bottom-left corner, half, clockwise from straight up", Fill::Radial90,
         static_cast<int>(Image::Origin90::BottomLeft), true, 0.5f, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        {"radial 180 about the bottom edge, half, clockwise from the left", Fill::Radial180,
         static_cast<int>(Image::Origin180::Bottom), true, 0.5f, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        {"nothing at zero", Fill::Radial360, bottom, true, 0, 0, {}, {{0.5f, 0.5f}, {0.1f, 0.1f}}},
        {"all at one", Fill::Radial360, bottom, true, 1, 1, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}},
        {"amounts past one clamp", Fill::Horizontal, left, true, 3, 1, {{0.99f, 0.5f}}, {}},
    };
    image.SetSprite(BitmapSprite(64, 32));
    image.type = Image::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        UIMesh mesh = Mesh();
        // The expected share is scaled to the 200 x 100 rectangle. One square unit of slack out of
        // 20000 only absorbs rounding.
        EXPECT_NEAR(mesh.Area(), c.area * 200 * 100, 1.0f);
        for (Vec2 p : c.inside) EXPECT_TRUE(mesh.Covers({p.x * 200, p.y * 100})) << p.x << ", " << p.y;
        for (Vec2 p : c.outside) EXPECT_FALSE(mesh.Covers({p.x * 200, p.y * 100})) << p.x << ", " << p.y;
        // The picture is cut, not squeezed: texture coordinates follow the position.
        for (const UIVertex& v : mesh.vertices) {
            // A fill of the right half starts at x 100 and must have u = 0.5 there; a squeezed
            // picture would start at 0. v runs downwards while y runs upwards, hence the 1 - y.
            EXPECT_NEAR(v.u, v.position.x / 200, 1e-4);
            EXPECT_NEAR(v.v, 1 - v.position.y / 100, 1e-4);
        }
    }
}

TEST_F(ImageMeshTest, PreserveAspectKeepsTheSpriteShapeInsideTheRectangle) {
    RectTransform& rt = *image.rectTransform();
    rt.SetSizeDelta({100, 100});
    // With a centred pivot the rectangle runs from -50 to 50, and mesh positions are relative to
    // that pivot.
    rt.SetPivot({0.5f, 0.5f});
    image.preserveAspect = true;
    // 200 x 100 is halved to fit the width of 100, which gives 100 x 50 and a bottom edge at -25.
    image.SetSprite(BitmapSprite(200, 100));  // wide: full width, half height, centred
    EXPECT_EQ(Mesh().Bounds(), (Rect{-50, -25, 100, 50}));
    image.SetSprite(BitmapSprite(25, 100));   // tall: a quarter of the width
    EXPECT_EQ(Mesh().Bounds(), (Rect{-12.5f, -50, 25, 100}));
    rt.SetPivot({0, 0});                      // the pivot decides where the spare room goes
    EXPECT_EQ(Mesh().Bounds(), (Rect{0, 0, 25, 100}));
    image.preserveAspect = false;
    EXPECT_EQ(Mesh().Bounds(), (Rect{0, 0, 100, 100}));
    // Filled images keep the aspect too; the fill is cut from the kept shape.
    image.preserveAspect = true;
    image.type = Image::Type::Filled;
    image.fillMethod = Fill::Vertical;
    image.fillAmount = 0.5f;
    // The kept shape is 25 x 100 and half of its height is 50. Cutting the full rectangle instead
    // would give a width of 100.
    EXPECT_EQ(Mesh().Bounds(), (Rect{0, 0, 25, 50}));
}

TEST_F(ImageMeshTest, NativeSizeIsOneCanvasUnitPerDesignPixel) {
    RectTransform& rt = *image.rectTransform();
    // With stretched anchors the size delta is only the difference from the parent's size, so
    // writing 130 x 70 straight into it would give the wrong size.
    rt.SetAnchors({0, 0}, {1, 1});  // stretched over the canvas: the size still comes out right
    image.SetSprite(Sprite::FromVector(std::make_shared<RecordingVector>(130, 70)));
    image.SetNativeSize();
    EXPECT_EQ(rt.size(), (Vec2{130, 70}));
    image.SetSprite(BitmapSprite(64, 32));
    image.SetNativeSize();
    EXPECT_EQ(rt.size(), (Vec2{64, 32}));

    RawImage& raw = ui.BoxWith<RawImage>("raw", 0, 0, 1, 1);
    raw.SetTexture(std::make_shared<Texture>(80, 40));
    // Half of the 80-pixel width and a quarter of the 40-pixel height are shown, so the native
    // size is 40 x 10.
    raw.uvRect = {0.5f, 0, 0.5f, 0.25f};
    raw.SetNativeSize();
    EXPECT_EQ(raw.rectTransform()->size(), (Vec2{40, 10}));
    UIMesh mesh;
    raw.PopulateMesh(mesh, {});
    EXPECT_FLOAT_EQ(mesh.vertices[0].u, 0.5f);   // bottom-left corner
    EXPECT_FLOAT_EQ(mesh.vertices[0].v, 1.0f);   // bottom row of the texture
    EXPECT_FLOAT_EQ(mesh.vertices[2].u, 1.0f);   // top-right corner
    EXPECT_FLOAT_EQ(mesh.vertices[2].v, 0.75f);  // a quarter up from the bottom
}

TEST_F(ImageMeshTest, SlicedKeepsCornersAndStretchesTheMiddle) {
    image.SetSprite(BitmapSprite(30, 30, {10, 10, 10, 10}));
    image.type = Image::Type::Sliced;
    UIMesh mesh = Mesh();
    // Three columns by three rows of quads, with four vertices each and none shared between
    // neighbours.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    EXPECT_EQ(mesh.Bounds(), (Rect{0, 0, 200, 100}));
    // The first quad is the bottom-left corner at its design size, showing the sprite's corner.
    EXPECT_EQ(mesh.vertices[0].position, (Vec2{0, 0}));
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{10, 10}));
    // The corner is 10 of 30 pixels, so u = 1/3. v counts from the top, so the same 10 pixels up
    // from the bottom give 1 - 1/3.
    EXPECT_FLOAT_EQ(mesh.vertices[2].u, 1.0f / 3);
    EXPECT_FLOAT_EQ(mesh.vertices[2].v, 2.0f / 3);
    EXPECT_TRUE(mesh.Covers({100, 50}));

    // Only the middle quad is dropped: (100, 50) becomes a hole, while (5, 50) is still on the
    // left edge strip.
    image.fillCenter = false;
    mesh = Mesh();
    EXPECT_EQ(mesh.vertices.size(), 8u * 4);
    EXPECT_FALSE(mesh.Covers({100, 50}));
    EXPECT_TRUE(mesh.Covers({5, 50}));

    // Narrower than both borders: they shrink together.
    image.rectTransform()->SetSizeDelta({15, 100});
    mesh = Mesh();
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{7.5f, 10}));

    // A sprite without borders draws as a simple image.
    image.SetSprite(BitmapSprite(30, 30));
    // The type is still Sliced here, so the single quad comes from the missing border alone.
    EXPECT_EQ(Mesh().vertices.size(), 4u);
}

TEST_F(ImageMeshTest, VectorSpritesRasteriseForTheDrawnSize) {
    auto vector = std::make_shared<RecordingVector>(100, 50);
    image.SetSprite(Sprite::FromVector(vector));
    UIMeshContext context;
    // Device pixels per canvas unit: the 200-unit width needs 200 pixels at scale 1 and 100 pixels
    // at 0.5.
    context.deviceScale = 1;
    UIMesh mesh;
    image.PopulateMesh(mesh, context);  // 100 design pixels over 200 device pixels
    ASSERT_TRUE(mesh.texture);
    EXPECT_EQ(mesh.texture->width(), 200);
    context.deviceScale = 0.5f;  // a half-size screen
    image.PopulateMesh(mesh, context);
    EXPECT_EQ(mesh.texture->width(), 100);

    struct Case {
        float needed, chosen;
    };
    // The expected scales are quarter powers of two, taken upwards so that the raster is not
    // smaller than needed: 1.1 goes to 2^0.25, about 1.19, and 0.7 to 2^-0.5, about 0.707. Exact
    // steps stay as they are, and zero or NaN falls back to 1.
    for (Case c : {Case{1, 1}, Case{0.5f, 0.5f}, Case{2, 2}, Case{1.1f, std::exp2(0.25f)}, Case{0.7f, std::exp2(-0.5f)},
                   Case{0, 1}, Case{NAN, 1}})
        EXPECT_FLOAT_EQ(Image::RasterScaleFor(c.needed), c.chosen) << c.needed;
}

}  // namespace
