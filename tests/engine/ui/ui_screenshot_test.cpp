// A small headless scene as the player would see it: a vector sprite in the world, and over it an
// interface canvas scaled from 1080 x 1920 with a half-filled radial image and a Cyrillic label.
// The frame is saved as ui_screenshot.png in the test temporary folder for a look by eye.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "ui_render_support.hpp"

using namespace engine;
using ui_test::PixelNear;

namespace {

const char* BADGE_SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <rect x="0" y="0" width="200" height="200" rx="24" fill="#2a6fdb"/>
  <circle cx="100" cy="100" r="60" fill="#ffd23f"/>
</svg>)";

constexpr Color32 BACKGROUND{26, 26, 31, 255};
constexpr Color32 SHOT_BLUE{42, 111, 219, 255};
constexpr Color32 YELLOW{255, 210, 63, 255};

TEST(UiScreenshotTest, SpriteFilledImageAndCyrillicLabel) {
    // Half the design resolution: 50 pixels per world unit, canvas scale 0.5.
    ui_test::RenderedCanvas ui(540, 960);
    ui.root->gameObject().AddComponent<CanvasScaler>();
    GameObject& cam = ui.world.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = BACKGROUND.ToColor();

    std::string error;
    std::shared_ptr<Sprite> badge = LoadSvgSprite(BADGE_SVG, "badge", error);
    ASSERT_TRUE(badge) << error;

    // In the world: 2 x 2 units centred at (0, 4), on screen 220..320 x 630..730.
    GameObject& world = ui.world.CreateObject("badge");
    world.transform().SetPosition({0, 4, 0});
    world.AddComponent<SpriteRenderer>().SetSprite(badge);

    // On the canvas: 400 x 400 units at (140, 700), on screen 70..270 x 350..550, filled half-way
    // clockwise from six o'clock: the left half.
    Image& filled = ui.BoxWith<Image>("filled", 140, 700, 540, 1100);
    filled.SetSprite(badge);
    filled.type = Image::Type::Filled;
    filled.fillMethod = Image::FillMethod::Radial360;
    filled.fillOrigin = static_cast<int>(Image::Origin360::Bottom);
    filled.fillAmount = 0.5f;

    // A label across the bottom: canvas y 200..400, on screen 100..200.
    Text& label = ui.BoxWith<Text>("label", 0, 200, 1080, 400);
    label.SetText("Привет, мир!");
    label.fontSize = 72;
    label.alignment = TextAnchor::MiddleCenter;

    auto frame = ui.Frame();
    ASSERT_TRUE(frame);
    std::string path = ::testing::TempDir() + "ui_screenshot.png";
    EXPECT_TRUE(SavePng(*frame, path, error)) << error;
    std::printf("screenshot: %s\n", path.c_str());

    // The world sprite: a yellow disc on a blue rounded square.
    EXPECT_TRUE(PixelNear(*frame, 270, 680, YELLOW, 6));
    EXPECT_TRUE(PixelNear(*frame, 232, 642, SHOT_BLUE, 6));
    EXPECT_TRUE(PixelNear(*frame, 270, 760, BACKGROUND));
    // The filled image: the left half of the same picture, the right half not drawn.
    EXPECT_TRUE(PixelNear(*frame, 130, 450, YELLOW, 6));
    EXPECT_TRUE(PixelNear(*frame, 85, 450, SHOT_BLUE, 6));
    EXPECT_TRUE(PixelNear(*frame, 210, 450, BACKGROUND));
    EXPECT_TRUE(PixelNear(*frame, 255, 400, BACKGROUND));
    // The label: white glyphs in its band only, centred on the screen.
    int lit = 0, x0 = 540, x1 = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            Color32 c = frame->GetPixel32(x, y);
            if (!(c.r > 200 && c.g > 200 && c.b > 200)) continue;
            ++lit;
            EXPECT_TRUE(y >= 100 && y < 200) << x << ", " << y;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
        }
    EXPECT_GT(lit, 300);
    EXPECT_NEAR((x0 + x1) / 2.0, 270, 4);
    EXPECT_EQ(label.layout().pixelSize, 36);
}

}  // namespace
