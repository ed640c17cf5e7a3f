// The scene-wide fitting on creation: the camera to the supported aspects, the drag threshold to
// the screen's density.
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/screen.hpp"
#include "engine/scene/world.hpp"
#include "game/core/drag_treshold_fixer.hpp"
#include "game/core/stretch_camera.hpp"

namespace {

// Builds a camera or event-system object by hand, lets the fitting component run and compares the
// result with a table. Fields set between BeginConstruction and EndConstruction are in place
// before the component's creation code runs; a component added outside that bracket runs at once
// with its defaults. Each row here pairs a screen size with the clamped aspect, the vertical scale
// and the filler's visibility. Outside the range 0.56 to 1.0 the scale is 1 plus the real aspect
// minus the clamped one: 460 x 1000 gives 1 + 0.46 - 0.56 = 0.9.
struct AspectCase {
    int width, height;
    float usedAspect;
    float verticalScale;
    bool fillerShown;
};

// Holds no state: every case builds its own world, and the parameter is one row of the table at
// the end.
class StretchCameraTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(StretchCameraTest, ClampsTheAspectScalesVerticallyAndShowsTheFiller) {
    const AspectCase c = GetParam();
    engine::World world;
    // The component reads the size when it is created, so it has to be known before construction
    // ends.
    world.GetSystem<engine::Screen>().SetSize(c.width, c.height);

    world.BeginConstruction();
    engine::GameObject& go = world.CreateObject("Main Camera");
    go.transform().SetPosition({0, 0, -10});
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    engine::GameObject& filler = world.CreateObject("HoverTop", &go.transform());
    filler.SetActive(!c.fillerShown);  // starts the other way round
    auto& stretch = go.AddComponent<Game::StretchCamera>();
    // Has to be assigned before EndConstruction, because the first fit already switches the filler
    // on or off.
    stretch.hoverTop = &filler;
    // Taken while the component has not run yet, so this is the camera's own matrix and the base
    // for the scale.
    const engine::Mat4 before = camera.worldToCameraMatrix();
    world.EndConstruction(&go);

    // screenAspect reports the real, unclamped value, such as 0.46 for the first row, while
    // usedAspect reports 0.56.
    EXPECT_FLOAT_EQ(stretch.screenAspect(), static_cast<float>(c.width) / static_cast<float>(c.height));
    EXPECT_FLOAT_EQ(camera.aspect(), c.usedAspect);
    EXPECT_FLOAT_EQ(stretch.usedAspect(), c.usedAspect);
    const engine::Mat4 after = camera.worldToCameraMatrix();
    EXPECT_FLOAT_EQ(after.At(1, 1), before.At(1, 1) * c.verticalScale);
    // The other fifteen entries are compared exactly, without float tolerance: the fit may touch
    // the vertical scale and nothing else.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (row != 1 || col != 1) {
                EXPECT_EQ(after.At(row, col), before.At(row, col)) << row << "," << col;
            }
    EXPECT_EQ(filler.activeSelf(), c.fillerShown);
}

// The third row pins the edge: exactly 0.56 counts as supported, so the scale stays 1 and the
// filler stays hidden. In the last row 1.5 is clamped to 1.0, which gives 1 + 1.5 - 1.0 = 1.5.
INSTANTIATE_TEST_SUITE_P(Aspects, StretchCameraTest,
                         ::testing::Values(AspectCase{460, 1000, 0.56f, 0.9f, true},    // too narrow
                                           AspectCase{750, 1000, 0.75f, 1.0f, false},   // inside: untouched
                                           AspectCase{560, 1000, 0.56f, 1.0f, false},   // the narrow edge itself
                                           AspectCase{1500, 1000, 1.0f, 1.5f, true}));  // too wide

TEST(StretchCameraTest, AResizedWindowIsFittedAgainFromTheCamerasOwnSettings) {
    engine::World world;
    auto& screen = world.GetSystem<engine::Screen>();
    // An aspect of 0.5625 is inside the range, so the fit on creation does not alter the scale
    // that is measured below.
    screen.SetSize(540, 960);
    world.BeginConstruction();
    engine::GameObject& go = world.CreateObject("Main Camera");
    go.transform().SetPosition({0, 0, -10});
    engine::Camera& camera = go.AddComponent<engine::Camera>();
    engine::GameObject& filler = world.CreateObject("HoverTop", &go.transform());
    auto& stretch = go.AddComponent<Game::StretchCamera>();
    stretch.hoverTop = &filler;
    const float baseScale = camera.worldToCameraMatrix().At(1, 1);
    world.EndConstruction(&go);

    // Narrower than supported, back inside, then wider: each fit starts from the camera's own scale.
    const AspectCase steps[] = {{460, 1000, 0.56f, 0.9f, true}, {750, 1000, 0.75f, 1.0f, false},
                                {1500, 1000, 1.0f, 1.5f, true}};
    // One camera goes through all three sizes without a reset. If a fit multiplied the current
    // matrix, the 0.9 of the first step would carry over into the second, which expects exactly 1.
    for (const AspectCase& c : steps) {
        SCOPED_TRACE(c.width);
        screen.SetSize(c.width, c.height);
        // The new size is picked up during a frame, so the camera is checked only after a step.
        world.Step(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(camera.aspect(), c.usedAspect);
        EXPECT_FLOAT_EQ(camera.worldToCameraMatrix().At(1, 1), baseScale * c.verticalScale);
        EXPECT_EQ(filler.activeSelf(), c.fillerShown);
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
