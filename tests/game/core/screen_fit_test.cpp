// The scene-wide fitting on creation: the camera to the whole stage on every shape, the drag threshold to
// the screen's density.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/core/drag_treshold_fixer.hpp"
#include "game/core/stretch_camera.hpp"

namespace {

struct AspectCase {
    int width, height;
    float visibleHeight;  // world units the camera shows top to bottom
    bool fillerShown;
};

// The stage is 10.8 x 19.2 world units: a screen at least as wide shows its whole height (and more
// at the sides), a narrower one its whole width (and more above and below). Nothing is stretched.
const AspectCase SHAPES[] = {
    {450, 1000, 24.0f, false},    // the narrowest supported: the width decides
    {540, 960, 19.2f, false},     // the design shape
    {750, 1000, 19.2f, false},
    {1000, 1000, 19.2f, false},
    {1200, 700, 19.2f, false},    // a landscape window
    {2400, 1000, 19.2f, false},   // the widest supported
    {400, 1000, 27.0f, true},     // narrower than supported: still the whole width, and the filler
    {3000, 1000, 19.2f, true},
};

engine::Camera& MakeCamera(engine::World& world, engine::GameObject*& filler, Game::StretchCamera*& stretch) {
    world.BeginConstruction();
    engine::GameObject& go = world.CreateObject("Main Camera");
    go.transform().SetPosition({0, 0, -10});
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    filler = &world.CreateObject("HoverTop", &go.transform());
    stretch = &go.AddComponent<Game::StretchCamera>();
    stretch->hoverTop = filler;
    world.EndConstruction(&go);
    return camera;
}

void ExpectWholeStage(engine::Camera& camera, const AspectCase& c) {
    const float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    EXPECT_FLOAT_EQ(camera.aspect(), aspect) << "the picture is never stretched";
    EXPECT_NEAR(2 * camera.orthographicSize, c.visibleHeight, 1e-3f);
    // The stage's corners are on the screen.
    for (engine::Vec3 corner : {engine::Vec3{-5.4f, -9.6f, 0}, engine::Vec3{5.4f, 9.6f, 0}}) {
        const engine::Vec3 v = camera.WorldToViewportPoint(corner);
        EXPECT_GE(v.x, -1e-4f);
        EXPECT_LE(v.x, 1 + 1e-4f);
        EXPECT_GE(v.y, -1e-4f);
        EXPECT_LE(v.y, 1 + 1e-4f);
    }
}

TEST(StretchCameraTest, EveryShapeShowsTheWholeStageUnstretched) {
    for (const AspectCase& c : SHAPES) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::World world;
        world.GetSystem<engine::Screen>().SetSize(c.width, c.height);
        engine::GameObject* filler = nullptr;
        Game::StretchCamera* stretch = nullptr;
        engine::Camera& camera = MakeCamera(world, filler, stretch);
        ExpectWholeStage(camera, c);
        EXPECT_FLOAT_EQ(stretch->screenAspect(), static_cast<float>(c.width) / static_cast<float>(c.height));
        EXPECT_EQ(filler->activeSelf(), c.fillerShown);
    }
}

TEST(StretchCameraTest, AResizedWindowIsFittedAgainFromTheCamerasOwnSettings) {
    engine::World world;
    auto& screen = world.GetSystem<engine::Screen>();
    screen.SetSize(540, 960);
    engine::GameObject* filler = nullptr;
    Game::StretchCamera* stretch = nullptr;
    engine::Camera& camera = MakeCamera(world, filler, stretch);
    // Narrow, wide, narrow again: each fit starts from the template's size, not from the last fit.
    for (const AspectCase& c : {SHAPES[6], SHAPES[4], SHAPES[0], SHAPES[7], SHAPES[1]}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        screen.SetSize(c.width, c.height);
        world.Step(1.0f / 60.0f);
        ExpectWholeStage(camera, c);
        EXPECT_EQ(filler->activeSelf(), c.fillerShown);
    }
}

TEST(StretchCameraTest, WithoutACameraItReportsAndChangesNothing) {
    engine::World world;
    engine::GameObject& go = world.CreateObject("NoCamera");
    engine::LogCapture log(engine::LogLevel::Error);
    // Added outside a construction bracket, so its creation code runs within this call, and the
    // capture above must already be open.
    go.AddComponent<Game::StretchCamera>();
    EXPECT_TRUE(log.Contains("StretchCamera: no Camera"));
}

TEST(DragTresholdFixerTest, ScalesTheThresholdWithTheDensityRoundingHalvesToEven) {
    // The expected value is designTreshold * dpi / designDpi, rounded to the nearest integer with
    // ties going to the even one. 15 * 480 / 320 is 22.5 and gives 22, where rounding halves up
    // would give 23; 7.5 gives 8 under both rules.
    struct Case {
        float dpi, designDpi;
        int designTreshold, expected;
    };
    const Case cases[] = {
        {440, 300, 15, 22},  // the defaults on a dense phone
        {300, 300, 15, 15},  // the design screen itself
        {160, 320, 15, 8},   // 7.5: up to the even 8
        {480, 320, 15, 22},  // 22.5: down to the even 22
        {80, 320, 10, 2},    // 2.5: down to 2
        {400, 320, 15, 19},  // 18.75: nearest
    };
    for (const Case& c : cases) {
        // The threshold is kept in the world's EventSystem, so a fresh world per row stops one
        // result from leaking into the next.
        engine::World world;
        world.GetSystem<engine::Screen>().dpi = c.dpi;
        world.BeginConstruction();
        engine::GameObject& go = world.CreateObject("EventSystem");
        auto& fixer = go.AddComponent<Game::DragTresholdFixer>();
        // Set inside the bracket, since the threshold is computed when construction ends; later
        // changes would come too late for it.
        fixer.designDpi = c.designDpi;
        fixer.designTreshold = c.designTreshold;
        world.EndConstruction(&go);
        EXPECT_EQ(world.GetSystem<engine::EventSystem>().dragThreshold, c.expected)
            << c.dpi << " dpi, designed " << c.designTreshold << " px at " << c.designDpi;
    }
}

TEST(DragTresholdFixerTest, DefaultsAreThreeHundredDpiAndFifteenPixels) {
    engine::World world;
    world.GetSystem<engine::Screen>().dpi = 440;
    // No bracket and no fields set, so the component computes with its own defaults: 15 * 440 /
    // 300 = 22.
    world.CreateObject("EventSystem").AddComponent<Game::DragTresholdFixer>();
    EXPECT_EQ(world.GetSystem<engine::EventSystem>().dragThreshold, 22);
}

}  // namespace
