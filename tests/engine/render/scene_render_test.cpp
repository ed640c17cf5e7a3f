// Headless pictures of small scenes: sprites from SVG and PNG drawn upright, flipped, tinted,
// sorted, sliced, transformed and with material effects, checked pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "offscreen_scene.hpp"

using namespace engine;
using namespace engine::testing;

namespace {

// Quadrant centres of a 1x1 sprite at `at`: bottom-left, bottom-right, top-left, top-right.
struct Quads {
    Color32 bl, br, tl, tr;
};
void ExpectQuadrants(const OffscreenScene& s, Vec2 at, Quads q, const char* what) {
    EXPECT_TRUE(ColorNear(s.At(at + Vec2{-0.25f, -0.25f}), q.bl)) << what << " bottom-left";
    EXPECT_TRUE(ColorNear(s.At(at + Vec2{0.25f, -0.25f}), q.br)) << what << " bottom-right";
    EXPECT_TRUE(ColorNear(s.At(at + Vec2{-0.25f, 0.25f}), q.tl)) << what << " top-left";
    EXPECT_TRUE(ColorNear(s.At(at + Vec2{0.25f, 0.25f}), q.tr)) << what << " top-right";
}

TEST(SceneRenderTest, SpritesDrawUprightFlippedAndTinted) {
    OffscreenScene s;
    auto quadrants = LoadTestSprite("quadrants.svg");  // 100 design pixels: one world unit
    auto frame = LoadTestSprite("frame_30.png");
    ASSERT_TRUE(quadrants && frame);
    EXPECT_EQ(quadrants->size(), (Vec2{1, 1}));
    EXPECT_EQ(frame->size(), (Vec2{0.3f, 0.3f}));

    s.Add("plain", quadrants, {-1.5f, 1.5f});
    s.Add("flipX", quadrants, {-0.5f, 1.5f}).flipX = true;
    s.Add("flipY", quadrants, {0.5f, 1.5f}).flipY = true;
    s.Add("tinted", quadrants, {1.5f, 1.5f}).SetColor({1, 0.5f, 0.5f, 1});
    s.Add("halfAlpha", quadrants, {1.5f, 0.5f}).SetColor({1, 1, 1, 0.5f});
    s.Add("png", frame, {-1.5f, 0.5f});
    s.Frame();

    ExpectQuadrants(s, {-1.5f, 1.5f}, {RED, GREEN, BLUE, YELLOW}, "plain");
    ExpectQuadrants(s, {-0.5f, 1.5f}, {GREEN, RED, YELLOW, BLUE}, "flipX");
    ExpectQuadrants(s, {0.5f, 1.5f}, {BLUE, YELLOW, RED, GREEN}, "flipY");
    ExpectQuadrants(s, {1.5f, 1.5f}, {{255, 0, 0, 255}, {0, 128, 0, 255}, {0, 0, 128, 255}, {255, 128, 0, 255}}, "tinted");
    // Half transparent over the background (26): 255 / 2 + 13.
    EXPECT_TRUE(ColorNear(s.At({1.25f, 0.25f}), {140, 13, 13, 255}));
    // The PNG at its own size: 0.3 units, corners red, centre blue, background just outside.
    EXPECT_TRUE(ColorNear(s.At({-1.5f, 0.5f}), BLUE));
    EXPECT_TRUE(ColorNear(s.At({-1.64f, 0.36f}), RED));
    EXPECT_TRUE(ColorNear(s.At({-1.5f, 0.67f}), BACKGROUND));
    EXPECT_TRUE(ColorNear(s.At({0, -1.5f}), BACKGROUND));
}

TEST(SceneRenderTest, DrawOrderIsLayerThenOrderThenFartherFirst) {
    OffscreenScene s;
    auto solid = [](Color32 c) { return SolidSprite(c.ToColor()); };
    // Higher order draws on top although created first.
    s.Add("red", solid(RED), {-1, 1}).SetSortingOrder(1);
    s.Add("green", solid(GREEN), {-1, 1}).SetSortingOrder(0);
    // Same order: smaller z is nearer and draws later, whichever was created first.
    s.Add("yellowNear", solid(YELLOW), {0, 1, -1});
    s.Add("blueFar", solid(BLUE), {0, 1, 1});
    s.Add("blueFar2", solid(BLUE), {0, 0, 1});
    s.Add("yellowNear2", solid(YELLOW), {0, 0, -1});
    // The sorting layer comes before the order.
    SpriteRenderer& cyan = s.Add("cyan", solid(CYAN), {1, 1});
    cyan.SetSortingLayer(1);
    cyan.SetSortingOrder(-5);
    s.Add("magenta", solid(MAGENTA), {1, 1}).SetSortingOrder(10);
    // Everything equal: the one enabled later is on top.
    s.Add("first", solid(RED), {1, 0});
    s.Add("second", solid(GREEN), {1, 0});
    // Not drawn: a disabled renderer, an inactive object, a layer the camera does not see.
    s.Add("disabled", solid(RED), {-1, -1}).SetEnabled(false);
    s.Add("inactive", solid(RED), {0, -1}).gameObject().SetActive(false);
    SpriteRenderer& hidden = s.Add("hidden", solid(RED), {1, -1});
    hidden.gameObject().SetLayer(3);
    s.camera->cullingMask = ~(1u << 3);
    s.Frame();

    EXPECT_TRUE(ColorNear(s.At({-1, 1}), RED)) << "order";
    EXPECT_TRUE(ColorNear(s.At({0, 1}), YELLOW)) << "z, near created first";
    EXPECT_TRUE(ColorNear(s.At({0, 0}), YELLOW)) << "z, near created last";
    EXPECT_TRUE(ColorNear(s.At({1, 1}), CYAN)) << "layer";
    EXPECT_TRUE(ColorNear(s.At({1, 0}), GREEN)) << "enable order";
    for (Vec2 p : {Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}}) EXPECT_TRUE(ColorNear(s.At(p), BACKGROUND)) << p.x;

    // Changing the keys re-sorts on the next frame; a second camera draws its layer over the first without clearing.
    cyan.SetSortingLayer(0);
    GameObject& overlay = s.world.CreateObject("Overlay Camera");
    overlay.transform().SetPosition({0, 0, -10});
    Camera& second = overlay.AddComponent<Camera>();
    second.orthographicSize = 2;
    second.depth = 1;
    second.cullingMask = 1u << 3;
    s.Frame();
    EXPECT_TRUE(ColorNear(s.At({1, 1}), MAGENTA));
    EXPECT_TRUE(ColorNear(s.At({1, -1}), RED)) << "drawn by the overlay camera";
    EXPECT_TRUE(ColorNear(s.At({-1, 1}), RED)) << "first camera's picture kept";
}

TEST(SceneRenderTest, MagnifiedTexelsLandInPlaceWithEveryFlip) {
    // 4 x 2 texels of distinct reds, ten screen pixels each; flips mirror them about the pivot.
    OffscreenScene s(80, 80, 0.4f);
    auto texture = std::make_shared<Texture>(4, 2);
    for (int i = 0; i < 8; ++i) texture->SetPixel32(i % 4, i / 4, {static_cast<std::uint8_t>(30 * i + 20), 0, 0, 255});
    SpriteRenderer& r = s.Add("t", Sprite::FromTexture(texture, {.pixelsPerUnit = 10, .filterMode = FilterMode::Point}), {0, 0});
    // (Turned sprites take SDL's general triangle path, which maps texture coordinate 1 onto the last
    // texel: a one-texel shift that only magnified tiny textures show. Those are checked with real art.)
    for (int flips = 0; flips < 4; ++flips) {
        r.flipX = flips & 1;
        r.flipY = flips & 2;
        s.Frame();
        for (int i = 0; i < 8; ++i) {
            int tx = i % 4, ty = i / 4;
            int sx = r.flipX ? 3 - tx : tx, sy = r.flipY ? 1 - ty : ty;
            Color32 got = s.frame->GetPixel32(25 + 10 * sx, 35 + 10 * sy);
            EXPECT_EQ(got.r, 30 * i + 20) << "texel " << i << " flips " << flips;
        }
    }
}

TEST(SceneRenderTest, TextureOffsetAndScaleDrawAPartOfTheTexture) {
    // The quadrants sprite: red bottom-left, green bottom-right, blue top-left, yellow top-right.
    struct Case {
        const char* what;
        Vec2 offset, scale;
        Quads seen;
    };
    const Case cases[] = {
        {"the whole texture by default", {0, 0}, {1, 1}, {RED, GREEN, BLUE, YELLOW}},
        {"top-right quarter, v counted from the bottom", {0.5f, 0.5f}, {0.5f, 0.5f}, {YELLOW, YELLOW, YELLOW, YELLOW}},
        {"bottom-right quarter", {0.5f, 0}, {0.5f, 0.5f}, {GREEN, GREEN, GREEN, GREEN}},
        {"left half stretched across", {0, 0}, {0.5f, 1}, {RED, RED, BLUE, BLUE}},
        {"a negative scale mirrors", {1, 0}, {-1, 1}, {GREEN, RED, YELLOW, BLUE}},
    };
    for (const Case& c : cases) {
        OffscreenScene s;
        auto quadrants = LoadTestSprite("quadrants.svg");
        ASSERT_TRUE(quadrants);
        SpriteRenderer& r = s.Add("part", quadrants, {0, 0});
        r.textureOffset = c.offset;
        r.textureScale = c.scale;
        s.Frame();
        ExpectQuadrants(s, {0, 0}, c.seen, c.what);
    }
    // A quarter of the texture drawn at the sprite's size is magnified twice: it rasterises at twice
    // the design size, so the part stays sharp.
    OffscreenScene s;
    auto quadrants = LoadTestSprite("quadrants.svg");
    ASSERT_TRUE(quadrants);
    SpriteRenderer& r = s.Add("part", quadrants, {0, 0});
    r.textureOffset = {0.5f, 0.5f};
    r.textureScale = {0.5f, 0.5f};
    s.Frame();
    ASSERT_EQ(quadrants->cachedRasterCount(), 1u);
    EXPECT_EQ(quadrants->TextureForScale(2)->width(), 200);
}

TEST(SceneRenderTest, SlicedKeepsCornersAndSizedStretches) {
    OffscreenScene s;
    // 30 px frame with 10 px borders: corners red, edges green, centre blue.
    auto frame = LoadTestSprite("frame_30.png", {.border = {10, 10, 10, 10}, .filterMode = FilterMode::Point});
    ASSERT_TRUE(frame);
    SpriteRenderer& sliced = s.Add("sliced", frame, {0, 1});
    sliced.drawMode = SpriteDrawMode::Sliced;
    sliced.SetSize({1.6f, 0.8f});  // x -0.8..0.8, y 0.6..1.4
    SpriteRenderer& sized = s.Add("sized", frame, {0, -1});
    sized.drawMode = SpriteDrawMode::Sized;
    sized.SetSize({1.6f, 0.8f});  // x -0.8..0.8, y -1.4..-0.6
    s.Frame();

    struct Probe {
        Vec2 at;
        Color32 want;
        const char* what;
    } probes[] = {
        {{-0.75f, 0.65f}, RED, "sliced corner"},      {{0.75f, 1.35f}, RED, "sliced far corner"},
        {{-0.65f, 0.65f}, GREEN, "sliced bottom edge"}, {{-0.75f, 1.0f}, GREEN, "sliced left edge"},
        {{-0.65f, 0.75f}, BLUE, "sliced centre near the corner"}, {{0, 1}, BLUE, "sliced centre"},
        {{-0.85f, 1.0f}, BACKGROUND, "left of sliced"},
        // Sized: the 10 px corner becomes 1.6 / 3 by 0.8 / 3 units.
        {{-0.65f, -1.35f}, RED, "sized corner"},      {{-0.4f, -1.2f}, RED, "sized corner, inside"},
        {{0, -1.35f}, GREEN, "sized bottom edge"},     {{0, -1}, BLUE, "sized centre"},
    };
    for (const Probe& p : probes) EXPECT_TRUE(ColorNear(s.At(p.at), p.want)) << p.what;

    // Borders wider than the size shrink together instead of overlapping.
    sliced.SetSize({0.1f, 0.8f});
    s.Frame();
    EXPECT_TRUE(ColorNear(s.At({-0.03f, 0.63f}), RED));
    EXPECT_TRUE(ColorNear(s.At({0.03f, 1.0f}), GREEN));
    EXPECT_TRUE(ColorNear(s.At({0.08f, 1.0f}), BACKGROUND));
}

TEST(SceneRenderTest, TransformsRotateAndScale) {
    OffscreenScene s;
    auto quadrants = LoadTestSprite("quadrants.svg");
    ASSERT_TRUE(quadrants);
    // 90 degrees anticlockwise: red (bottom-left) turns to the bottom right.
    s.Add("turned", quadrants, {-1, 1}).transform().SetEulerAngles({0, 0, 90});
    // A parent's scale stretches the child: 2 wide, 0.5 tall around (1, -1).
    GameObject& parent = s.world.CreateObject("parent");
    parent.transform().SetPosition({1, -1, 0});
    parent.transform().SetLocalScale({2, 0.5f, 1});
    SpriteRenderer& child = s.Add("child", quadrants, {0, 0}, &parent.transform());
    child.transform().SetLocalPosition({0, 0, 0});
    // A pivot at the bottom-left corner puts the sprite up and right of its position.
    auto cornered = LoadTestSprite("quadrants.svg", {.pivot = {0, 0}});
    s.Add("pivot", cornered, {-2, -2});
    s.Frame();

    ExpectQuadrants(s, {-1, 1}, {BLUE, RED, YELLOW, GREEN}, "turned");
    EXPECT_TRUE(ColorNear(s.At({0.1f, -0.8f}), BLUE));
    EXPECT_TRUE(ColorNear(s.At({1.9f, -1.2f}), GREEN));
    EXPECT_TRUE(ColorNear(s.At({1, -0.7f}), BACKGROUND));
    ExpectQuadrants(s, {-1.5f, -1.5f}, {RED, GREEN, BLUE, YELLOW}, "pivot");

    // Moving the camera moves the picture the other way; At() converts through the same camera.
    s.camera->transform().SetPosition({0.5f, 0, -10});
    s.Frame();
    ExpectQuadrants(s, {-1, 1}, {BLUE, RED, YELLOW, GREEN}, "turned, camera moved");
    EXPECT_TRUE(ColorNear(s.frame->GetPixel32(25, 275), BLUE)) << "world (-1.25, 0.75) at pixel (25, 275)";
}

TEST(SceneRenderTest, MaterialPropertiesWhitenMaskAndWave) {
    OffscreenScene s;
    auto red = SolidSprite(RED.ToColor(), 50);
    s.Add("white0", red, {-1.5f, 1.5f}).SetFloat("_WhitePercentage", 0);
    s.Add("white50", red, {-0.5f, 1.5f}).SetFloat("_WhitePercentage", 0.5f);
    SpriteRenderer& white100 = s.Add("white100", red, {0.5f, 1.5f});
    MaterialPropertyBlock block;
    white100.GetPropertyBlock(block);
    block.SetFloat("_WhitePercentage", 1);
    white100.SetPropertyBlock(block);
    // Whitening a tinted, half transparent sprite: towards white, still blended by its alpha.
    SpriteRenderer& faded = s.Add("faded", red, {1.5f, 1.5f});
    faded.SetColor({1, 1, 1, 0.5f});
    faded.SetFloat("_WhitePercentage", 0.5f);

    // Mask: the left half opaque, the right half clear.
    auto mask = std::make_shared<Texture>(2, 1);
    mask->SetPixel(0, 0, {1, 1, 1, 1});
    mask->SetPixel(1, 0, {1, 1, 1, 0});
    SpriteRenderer& masked = s.Add("masked", LoadTestSprite("quadrants.svg"), {-1, 0});
    masked.SetTexture("_MaskTex", mask);

    // Waves: at time 0.25 the bottom edge sways right by the amplitude, the middle left.
    auto square = SolidSprite(GREEN.ToColor(), 100);
    SpriteRenderer& wave = s.Add("wave", square, {1, 0});  // x 0.5..1.5, y -0.5..0.5
    wave.SetFloat("_EffectTime", 0.25f);
    wave.SetFloat("_WaveAmplitude", 0.2f);
    s.Frame();

    EXPECT_TRUE(ColorNear(s.At({-1.5f, 1.5f}), RED));
    EXPECT_TRUE(ColorNear(s.At({-0.5f, 1.5f}), {255, 128, 128, 255}));
    EXPECT_TRUE(ColorNear(s.At({0.5f, 1.5f}), WHITE));
    // (255, 128, 128) at half alpha over 26.
    EXPECT_TRUE(ColorNear(s.At({1.5f, 1.5f}), {140, 77, 77, 255}));

    ExpectQuadrants(s, {-1, 0}, {RED, BACKGROUND, BLUE, BACKGROUND}, "masked");

    EXPECT_TRUE(ColorNear(s.At({0.55f, -0.48f}), BACKGROUND)) << "bottom swayed right";
    EXPECT_TRUE(ColorNear(s.At({1.6f, -0.48f}), GREEN)) << "bottom swayed right";
    EXPECT_TRUE(ColorNear(s.At({0.4f, 0}), GREEN)) << "middle swayed left";
    EXPECT_TRUE(ColorNear(s.At({1.4f, 0}), BACKGROUND)) << "middle swayed left";

    // A new mask picture takes effect once applied; dropping the property draws the sprite whole.
    mask->SetPixel(0, 0, {1, 1, 1, 0});
    mask->SetPixel(1, 0, {1, 1, 1, 1});
    mask->Apply();
    s.Frame();
    ExpectQuadrants(s, {-1, 0}, {BACKGROUND, GREEN, BACKGROUND, YELLOW}, "mask changed");
    masked.SetTexture("_MaskTex", nullptr);
    wave.SetPropertyBlock({});
    s.Frame();
    ExpectQuadrants(s, {-1, 0}, {RED, GREEN, BLUE, YELLOW}, "mask removed");
    EXPECT_TRUE(ColorNear(s.At({0.55f, -0.48f}), GREEN)) << "no wave";
}

TEST(SceneRenderTest, VectorSpritesRasteriseAtTheScreenSizeOnce) {
    OffscreenScene s;
    auto quadrants = LoadTestSprite("quadrants.svg");
    ASSERT_TRUE(quadrants);
    SpriteRenderer& r = s.Add("q", quadrants, {0, 0});
    s.Frame();
    // 100 pixels per unit: rasterised at design size.
    ASSERT_EQ(quadrants->cachedRasterCount(), 1u);
    EXPECT_EQ(quadrants->TextureForScale(1)->width(), 100);

    // Zooming out to 50 pixels per unit makes a half-size raster and keeps the first.
    s.camera->orthographicSize = 4;
    s.Frame();
    EXPECT_EQ(quadrants->cachedRasterCount(), 2u);
    ExpectQuadrants(s, {0, 0}, {RED, GREEN, BLUE, YELLOW}, "zoomed out");
    std::shared_ptr<Texture> half = quadrants->TextureForScale(0.5f);
    EXPECT_EQ(half->width(), 50);

    // A small scale change (a squash tween) reuses the raster; doubling the scale makes a bigger one.
    r.transform().SetLocalScale({1.1f, 0.9f, 1});
    s.Frame();
    EXPECT_EQ(quadrants->cachedRasterCount(), 2u);
    r.transform().SetLocalScale({2, 2, 1});
    s.Frame();
    EXPECT_EQ(quadrants->cachedRasterCount(), 2u) << "twice the size at half the zoom: the design-size raster";
    r.transform().SetLocalScale({4, 4, 1});
    s.Frame();
    EXPECT_EQ(quadrants->cachedRasterCount(), 3u);
    EXPECT_EQ(quadrants->TextureForScale(2)->width(), 200);
    // Past the limit the least recently used raster goes.
    quadrants->TextureForScale(0.25f);
    EXPECT_EQ(quadrants->cachedRasterCount(), Sprite::MAX_CACHED_RASTERS);
}

TEST(SceneRenderTest, ScreenshotsSaveTheFrameAsPng) {
    OffscreenScene s(120, 200, 1);
    s.Add("q", LoadTestSprite("quadrants.svg"), {0, 0});
    const Texture& frame = s.Frame();
    auto path = std::filesystem::temp_directory_path() / ("roomlock_shot_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(s.target->SavePng(path.string(), error)) << error;
    auto loaded = LoadTexture(path.string(), error);
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded) << error;
    ASSERT_EQ(loaded->width(), 120);
    ASSERT_EQ(loaded->height(), 200);
    for (auto [x, y] : {std::pair{10, 10}, {35, 75}, {85, 75}, {35, 125}, {85, 125}})
        EXPECT_EQ(loaded->GetPixel32(x, y), frame.GetPixel32(x, y)) << x << "," << y;
    EXPECT_TRUE(ColorNear(frame.GetPixel32(35, 75), RED));  // y counts from the bottom in both

    // Without a camera the frame is cleared to the no-camera colour.
    s.camera->SetEnabled(false);
    s.world.GetSystem<SceneRenderer>().noCameraColor = {0, 0, 1, 1};
    EXPECT_TRUE(ColorNear(s.Frame().GetPixel32(60, 100), BLUE));

    // Bad requests fail with a message and leave nothing behind.
    EXPECT_FALSE(s.target->SavePng("/no/such/dir/shot.png", error));
    EXPECT_NE(error.find("/no/such/dir/shot.png"), std::string::npos);
    EXPECT_FALSE(SdlOffscreenTarget::Create(0, 10, error));
    EXPECT_NE(error.find("0x10"), std::string::npos);
}

TEST(SceneRenderTest, HeadlessPictureRunsTheFramesAndDrawsTheLast) {
    World world;
    GameObject& cam = world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = BACKGROUND.ToColor();
    // Slides right one unit per frame; after 5 frames it sits at x = 5 (250 px right of the centre).
    struct Slide : Component {
        void Update() override { transform().SetPosition(transform().position() + Vec3{1, 0, 0}); }
    };
    GameObject& go = world.CreateObject("mover");
    go.AddComponent<SpriteRenderer>().SetSprite(SolidSprite(RED.ToColor(), 50));  // 0.5 units: 25 px
    go.AddComponent<Slide>();

    auto path = std::filesystem::temp_directory_path() / ("roomlock_picture_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(RenderHeadlessPicture(world, {.path = path.string(), .frames = 5}, error)) << error;
    EXPECT_EQ(world.time().frameCount, 5u);
    EXPECT_EQ(world.GetSystem<Screen>().width, 540);
    EXPECT_EQ(world.GetSystem<SceneRenderer>().device(), nullptr);
    auto picture = LoadTexture(path.string(), error);
    std::filesystem::remove(path);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), 540);
    EXPECT_EQ(picture->height(), 960);
    EXPECT_TRUE(ColorNear(picture->GetPixel32(270 + 250, 480), RED));
    EXPECT_TRUE(ColorNear(picture->GetPixel32(270 + 200, 480), BACKGROUND));

    EXPECT_FALSE(RenderHeadlessPicture(world, {.path = path.string(), .frames = 0}, error));
    EXPECT_NE(error.find("at least 1"), std::string::npos);
    EXPECT_FALSE(RenderHeadlessPicture(world, {.path = "/no/such/dir/p.png"}, error));
    EXPECT_NE(error.find("/no/such/dir/p.png"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
